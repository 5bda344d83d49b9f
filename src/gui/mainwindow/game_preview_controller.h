// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitting/field_fit.h"
#include "fitting/game_font_cache.h"
#include "mainwindow/fit_marks.h"
#include "mainwindow/game_choice.h"

#include <QObject>

#include <optional>
#include <string>

class QAction;
class QDockWidget;
class QMenu;

namespace quorvane {

class EditorDocument;
class GamePreview;
class Prompts;
class RecordEditor;

// The game's side of the editor: Options > "Game folder...", "Game version" and "Game preview";
// the fonts of the game folder; the preview of the current field, laid out again on every change
// of its text; and the marks of the texts that do not fit their boxes in the game.
class GamePreviewController : public QObject
{
    Q_OBJECT

public:
    // Adds its items to options and reads the choice kept in userFolder; the preview is made in
    // pane when the pane is first shown. Everything given must outlive the controller.
    GamePreviewController(EditorDocument &document, RecordEditor &editor, QDockWidget &pane,
        Prompts &prompts, QMenu &options, std::string userFolder, QObject *parent);

    const FitMarks &Marks() const { return m_marks; }

private:
    void AddItems(QMenu &options, QDockWidget &pane);
    void MakePreview();
    void ChooseFolder();
    void ChooseVersion(GameVersion version);
    void CheckVersionItem();
    // Reads the fonts of the choice; a failure is kept for the preview, and told when tell.
    bool UseChoice(const GameChoice &choice, bool tell);
    void FitDocumentTexts();
    void FitText(int field, int record);
    void ShowCurrentField();
    // The current field laid out, when the pane is shown and has a field of the game's to draw.
    std::optional<FieldFit> CurrentFit();
    // Shows fit, or why there is none.
    void ShowFit(const std::optional<FieldFit> &fit);
    // The message of the preview when the fonts or the field give it nothing to draw.
    QString NothingToDraw() const;

    EditorDocument &m_document;
    RecordEditor &m_editor;
    QDockWidget &m_pane;
    GamePreview *m_preview = nullptr;
    Prompts &m_prompts;
    std::string m_userFolder;
    GameChoice m_choice;
    std::optional<GameFontCache> m_fonts;
    QString m_fontProblem;
    FitMarks m_marks;
    QMenu *m_versionMenu = nullptr;
};

} // namespace quorvane
