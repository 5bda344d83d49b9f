// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/game_preview_controller.h"

#include "catalogue/game_layout.h"
#include "editing/editor_document.h"
#include "files/utf8_path.h"
#include "fitting/document_fit.h"
#include "fitting/field_fit.h"
#include "fitting/game_units.h"
#include "gamefonts/font_file_error.h"
#include "mainwindow/record_editor.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"
#include "widgets/game_preview.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QMenu>

#include <set>

namespace quorvane {

namespace {

// Loads the fonts of the chosen game folder and uses them twice: to mark the document's texts that
// overflow their boxes, and to draw the current field in a dock pane. A new choice or a document
// reset fits the whole document again, while an edit fits one text. The marks are shared with the
// record editor by pointer, so a change to them is followed by a call to show the records
// concerned. Nothing is drawn while the pane is hidden; showing it brings the preview up to date.
QString GameFolderTitle() { return EditorText::tr("Game folder"); }

// The records of the marks, to show again after they changed.
std::set<int> MarkedRecords(const FitMarks &marks, const Document &document)
{
    std::set<int> records;
    // Counting up to the document's own RecordCount leaves out marks of a longer document that was
    // open before: with a mark on record 50 and 40 records now, 50 is not returned.
    for (int record = 1; record <= document.RecordCount; ++record)
        if (marks.RecordMarked(record))
            records.insert(record);
    return records;
}

} // namespace

GamePreviewController::GamePreviewController(EditorDocument &document, RecordEditor &editor,
    QDockWidget &pane, Prompts &prompts, QMenu &options, std::string userFolder, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_editor(editor)
    , m_pane(pane)
    , m_prompts(prompts)
    , m_userFolder(std::move(userFolder))
{
    AddItems(options, pane);
    // The editor gets the address of the member, so the marks are later cleared and refilled in
    // place rather than handed over again.
    editor.SetFitMarks(&m_marks);
    // After the record editor, which has shown the change by then.
    connect(&document, &EditorDocument::textChanged, this, &GamePreviewController::FitText);
    connect(
        &document, &EditorDocument::documentReset, this, &GamePreviewController::FitDocumentTexts);
    connect(
        &editor, &RecordEditor::shownRecordChanged, this, &GamePreviewController::ShowCurrentField);
    connect(&editor, &RecordEditor::currentFieldChanged, this,
        &GamePreviewController::ShowCurrentField);
    connect(&pane, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (!shown)
            return;
        // The preview must exist first, since ShowFit returns early while m_preview is null.
        MakePreview();
        ShowCurrentField();
    });
    const GameChoice kept = ReadGameChoice(m_userFolder);
    // The version is taken over even without a folder, so the menu checks the kept one.
    m_choice.Version = kept.Version;
    CheckVersionItem();
    // With tell false, a folder whose fonts cannot be read raises no message at start; the error
    // becomes the preview's text, and the choice stays in force.
    if (!kept.Folder.isEmpty())
        UseChoice(kept, false);
    ShowCurrentField();
}

void GamePreviewController::AddItems(QMenu &options, QDockWidget &pane)
{
    options.addSeparator()->setObjectName(QStringLiteral("mnus9"));
    QAction *folder = options.addAction(EditorText::tr("Game folder..."));
    folder->setObjectName(QStringLiteral("mnugamefolder"));
    connect(folder, &QAction::triggered, this, &GamePreviewController::ChooseFolder);

    m_versionMenu = options.addMenu(EditorText::tr("Game version"));
    m_versionMenu->setObjectName(QStringLiteral("mnugameversion"));
    m_versionMenu->menuAction()->setObjectName(QStringLiteral("mnugameversion"));
    auto *versions = new QActionGroup(m_versionMenu);
    for (const GameVersion version : GameVersions()) {
        QAction *item = m_versionMenu->addAction(Utf8ToQString(GameVersionName(version)));
        item->setCheckable(true);
        // CheckVersionItem compares this number with the chosen version to find the item to check.
        item->setData(static_cast<int>(version));
        versions->addAction(item);
        connect(item, &QAction::triggered, this, [this, version] { ChooseVersion(version); });
    }

    QAction *show = options.addAction(EditorText::tr("Game preview"));
    show->setObjectName(QStringLiteral("mnupreview"));
    show->setShortcut(QKeySequence(Qt::Key_F8));
    show->setCheckable(true);
    // The triggered signal comes from the user's choice and not from setChecked, so the connection
    // below, which checks the item to match the pane, does not set off this one.
    connect(show, &QAction::triggered, &pane, &QWidget::setVisible);
    // The pane's own close button unchecks the item.
    connect(&pane, &QDockWidget::visibilityChanged, show,
        [show, &pane] { show->setChecked(!pane.isHidden()); });
}

// Made when first shown: laid out in a hidden pane, its controls would cost every start.
void GamePreviewController::MakePreview()
{
    if (m_preview)
        return;
    m_preview = new GamePreview(&m_pane);
    m_pane.setWidget(m_preview);
}

void GamePreviewController::CheckVersionItem()
{
    for (QAction *item : m_versionMenu->actions())
        item->setChecked(item->data().toInt() == static_cast<int>(m_choice.Version));
}

void GamePreviewController::ChooseFolder()
{
    const QString folder = m_prompts.PickFolder(GameFolderTitle(), m_choice.Folder);
    if (folder.isEmpty())
        return;
    // Saved only once the fonts have loaded, so a folder that failed here is not written to the
    // settings.
    if (UseChoice({ folder, m_choice.Version }, true))
        WriteGameChoice(m_userFolder, m_choice);
}

void GamePreviewController::ChooseVersion(GameVersion version)
{
    // Without a folder there are no fonts to read, so the version is just remembered for when one
    // is chosen.
    if (m_choice.Folder.isEmpty()) {
        m_choice.Version = version;
        CheckVersionItem();
        WriteGameChoice(m_userFolder, m_choice);
        return;
    }
    if (UseChoice({ m_choice.Folder, version }, true))
        WriteGameChoice(m_userFolder, m_choice);
}

bool GamePreviewController::UseChoice(const GameChoice &choice, bool tell)
{
    try {
        m_fonts.emplace(Utf8Path(QStringToUtf8(choice.Folder)), choice.Version);
        m_fontProblem.clear();
    } catch (const FontFileError &error) {
        if (tell) {
            m_prompts.Ask(GameFolderTitle(), Utf8ToQString(error.what()), PromptIcon::Exclamation,
                PromptButtons::Ok);
            return false;
        }
        // No fonts and a stored problem make NothingToDraw give the error itself instead of the
        // hint to choose a folder.
        m_fonts.reset();
        m_fontProblem = Utf8ToQString(error.what());
    }
    m_choice = choice;
    CheckVersionItem();
    // The marks depend on the fonts, so all texts are fitted again; without fonts this clears the
    // marks.
    FitDocumentTexts();
    return true;
}

void GamePreviewController::FitDocumentTexts()
{
    const Document &document = m_document.Contents();
    // Collected before the marks are cleared, so that a record losing its last mark is shown again
    // too. With marks on 3 and 7 before and on 7 and 9 after, records 3, 7 and 9 are refreshed.
    std::set<int> records = MarkedRecords(m_marks, document);
    m_marks.Clear();
    if (m_fonts && m_document.IsOpen())
        for (const FieldOverflow &overflow : FitDocument(document, *m_fonts).Overflows) {
            m_marks.Set(overflow.Field, overflow.Record, Utf8ToQString(overflow.Reason));
            records.insert(overflow.Record);
        }
    for (const int record : records)
        m_editor.ShowFitMarks(record);
    ShowCurrentField();
}

void GamePreviewController::FitText(int field, int record)
{
    const bool current = record == m_editor.ShownRecord() && field == m_editor.CurrentField();
    // The current field's layout serves the preview and its mark alike.
    std::optional<FieldFit> fit = current ? CurrentFit() : std::nullopt;
    if (m_fonts) {
        // Noted before Set, because a record that loses its only mark must be refreshed as well;
        // one unmarked both before and after is left alone.
        const bool marked = m_marks.RecordMarked(record);
        // There is no fit for a field other than the current one, or while the pane is hidden, and
        // OverflowOf then works out the reason. An empty reason makes Set remove the mark.
        const std::string reason = fit ? (fit->Verdict.Fits ? std::string() : fit->Verdict.Reason)
                                       : OverflowOf(m_document.Contents(), field, record, *m_fonts);
        m_marks.Set(field, record, Utf8ToQString(reason));
        if (marked || m_marks.RecordMarked(record))
            m_editor.ShowFitMarks(record);
    }
    if (current)
        ShowFit(fit);
}

void GamePreviewController::ShowCurrentField() { ShowFit(CurrentFit()); }

std::optional<FieldFit> GamePreviewController::CurrentFit()
{
    // An empty NothingToDraw means that the fonts are loaded, the record and field exist and the
    // field has a layout. The two dereferences below rely on it.
    if (!m_pane.isVisible() || !NothingToDraw().isEmpty())
        return std::nullopt;
    const Document &document = m_document.Contents();
    const int field = m_editor.CurrentField();
    const int record = m_editor.ShownRecord();
    return FitField(*m_fonts, *GameLayoutOf(document.CurrentType, field, record - 1),
        GameUnitsOfText(document.Texts(field, record), document.CurrentType.Charset));
}

void GamePreviewController::ShowFit(const std::optional<FieldFit> &fit)
{
    if (!m_pane.isVisible() || !m_preview)
        return;
    if (!fit) {
        m_preview->ShowMessage(NothingToDraw());
        return;
    }
    const Document &document = m_document.Contents();
    // Looked up for the same field and record as the fit, which exists only where a layout does,
    // so it can be dereferenced. Records count from 1 but are passed from 0: record 1 goes in as
    // 0.
    const auto layout
        = GameLayoutOf(document.CurrentType, m_editor.CurrentField(), m_editor.ShownRecord() - 1);
    m_preview->ShowFit(*fit, *layout, m_fonts->Version());
}

QString GamePreviewController::NothingToDraw() const
{
    if (!m_fonts)
        return m_fontProblem.isEmpty()
            ? EditorText::tr("Choose the game's folder with Options > Game folder... to see the "
                             "texts in the game's own fonts.")
            : m_fontProblem;
    const Document &document = m_document.Contents();
    const int field = m_editor.CurrentField();
    const int record = m_editor.ShownRecord();
    // Tested before the layout lookup below, which is thus asked only about a record and field the
    // document has.
    if (!m_document.IsOpen() || !m_document.IsRecord(record) || field < 1
        || field > document.FieldCount)
        return EditorText::tr("No text is shown.");
    if (!GameLayoutOf(document.CurrentType, field, record - 1))
        return EditorText::tr("types.ini gives this field no font of the game: how the game "
                              "draws it is not known.");
    return {};
}

} // namespace quorvane
