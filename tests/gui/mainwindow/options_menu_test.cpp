// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu: "Auto-select" as the one store of the setting, and "Edit types.ini with
// Notepad" handing the catalogue's whole path to the editor (the installed one copied to the
// user's folder first), or doing nothing when there is none.

#include "mainwindow/options_menu.h"

#include "catalogue/file_type.h"
#include "files/data_folders.h"
#include "support/qt_code_page.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <filesystem>

using namespace quorvane;

namespace {

// Stands in for the text editor and remembers what it was asked to open.
struct RecordingLauncher
{
    bool Starts = true;
    QStringList Opened;

    EditorLauncher Launcher()
    {
        return [this](const QString &path) {
            Opened.append(path);
            return Starts;
        };
    }
};

QAction *Item(QMenuBar &bar, const char *name)
{
    return bar.findChild<QAction *>(QString::fromLatin1(name));
}

// An Options menu for data folders (a program folder alone, as a portable copy has it), with
// scripted prompts and a recording editor.
struct OptionsMenu
{
    explicit OptionsMenu(const DataFolders &folders)
        : Settings(AddOptionsMenu(Bar, folders, Prompts, Charsets, Editor.Launcher()))
    {
    }
    explicit OptionsMenu(const std::string &programDir)
        : OptionsMenu(DataFolders { { programDir } })
    {
    }

    QAction *Item(const char *name) { return ::Item(Bar, name); }
    void ChooseIniEdit() { Item("mnuiniedit")->trigger(); }

    QMenuBar Bar;
    ScriptedPrompts Prompts;
    RecordingLauncher Editor;
    CharsetMenu Charsets;
    quorvane::Settings Settings;
};

} // namespace

class OptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void menuHoldsItsItemsAutoSelectChecked()
    {
        OptionsMenu options("/nowhere");
        auto *menu = options.Bar.findChild<QMenu *>(QStringLiteral("mnuops"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Options"));
        // The menu title in the bar is an item of its own, found by the same name.
        QCOMPARE(options.Item("mnuops"), menu->menuAction());
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions().at(0), options.Item("mnuautoselect"));
        QCOMPARE(menu->actions().at(1), options.Item("mnuiniedit"));
        QCOMPARE(menu->actions().at(2), options.Charsets.Menu->menuAction());
        QCOMPARE(options.Item("mnuautoselect")->text(), QStringLiteral("Auto-select"));
        QCOMPARE(options.Item("mnuiniedit")->text(), QStringLiteral("Edit types.ini with Notepad"));
        for (QAction *item : menu->actions())
            QVERIFY(item->shortcut().isEmpty());
        // The character sets are there for an open document.
        QVERIFY(!options.Charsets.Menu->isEnabled());
        QStringList sets;
        for (QAction *item : options.Charsets.Menu->actions())
            sets << item->objectName() + QLatin1Char(' ') + item->text();
        QCOMPARE(sets.join(QStringLiteral(", ")),
            QStringLiteral("mnucharsetwestern Western, mnucharsetrussian Russian, "
                           "mnucharsetpolish Polish, mnucharsetunicode Unicode"));
        QVERIFY(options.Item("mnuautoselect")->isChecked());
        QVERIFY(options.Settings.AutoSelectEnabled());
    }

    // The set chosen for a file type is kept in settings.ini of the user's folder, for the next
    // run; another type keeps its own.
    void theSetOfAFileTypeIsRemembered()
    {
        TempDir user;
        FileType items;
        items.section = "[Items]";
        FileType russian;
        russian.section = "[Russian]";
        russian.Charset = CharsetId::Russian;
        {
            OptionsMenu options(DataFolders { { "/nowhere" }, user.path() });
            QCOMPARE(options.Settings.CharsetFor(items), CharsetId::Western);
            QCOMPARE(options.Settings.CharsetFor(russian), CharsetId::Russian);
            options.Settings.RememberCharset(items, CharsetId::Polish);
        }
        OptionsMenu later(DataFolders { { "/nowhere" }, user.path() });
        QCOMPARE(later.Settings.CharsetFor(items), CharsetId::Polish);
        QCOMPARE(later.Settings.CharsetFor(russian), CharsetId::Russian);
        QVERIFY(QFileInfo::exists(Utf8ToQString(user.file("settings.ini"))));
        // Without a folder of the user's, the choice lasts for the run.
        OptionsMenu portable("/nowhere");
        portable.Settings.RememberCharset(russian, CharsetId::Unicode);
        QCOMPARE(portable.Settings.CharsetFor(russian), CharsetId::Unicode);
    }

    // Choosing the item toggles its check mark, and the setting is whatever the mark shows.
    void autoSelectTogglesTheSetting()
    {
        OptionsMenu options("/nowhere");
        QAction *autoSelect = options.Item("mnuautoselect");

        autoSelect->trigger();
        QVERIFY(!autoSelect->isChecked());
        QVERIFY(!options.Settings.AutoSelectEnabled());
        autoSelect->trigger();
        QVERIFY(autoSelect->isChecked());
        QVERIFY(options.Settings.AutoSelectEnabled());
        autoSelect->setChecked(false);
        QVERIFY(!options.Settings.AutoSelectEnabled());
        QVERIFY(options.Prompts.Calls().isEmpty());
    }

    // A folder with blanks in its name: the editor still gets the path whole.
    void iniEditHandsTheWholePathToTheEditor()
    {
        const TempDir root;
        const std::filesystem::path programDir
            = std::filesystem::path(root.path()) / "Jagged Alliance 2" / "Quorvane";
        std::filesystem::create_directories(programDir);
        const std::string catalogue = (programDir / "types.ini").string();
        root.write("Jagged Alliance 2/Quorvane/types.ini", "[email]\n");

        OptionsMenu options(programDir.string());
        options.ChooseIniEdit();
        QCOMPARE(options.Editor.Opened, QStringList { QString::fromStdString(catalogue) });
        QVERIFY(options.Prompts.Calls().isEmpty());
    }

    void iniEditDoesNothingWithoutTheCatalogue_data()
    {
        QTest::addColumn<bool>("asFolder");
        QTest::newRow("no types.ini") << false;
        QTest::newRow("types.ini is a folder") << true;
    }

    void iniEditDoesNothingWithoutTheCatalogue()
    {
        QFETCH(bool, asFolder);
        const TempDir programDir;
        if (asFolder)
            std::filesystem::create_directory(programDir.file("types.ini"));

        OptionsMenu options(programDir.path());
        options.ChooseIniEdit();
        QVERIFY(options.Editor.Opened.isEmpty());
        QVERIFY(options.Prompts.Calls().isEmpty());
    }

    // Whether the file is there is asked at each choice, not when the menu is made.
    void iniEditChecksAtEachChoice()
    {
        const TempDir programDir;
        const std::string catalogue = programDir.write("types.ini", "[email]\n");
        OptionsMenu options(programDir.path());
        options.ChooseIniEdit();
        std::filesystem::remove(catalogue);
        options.ChooseIniEdit();
        QCOMPARE(options.Editor.Opened.size(), 1);
    }

    void iniEditTellsWhenNoEditorStarts()
    {
        const TempDir programDir;
        const std::string catalogue = programDir.write("types.ini", "[email]\n");
        OptionsMenu options(programDir.path());
        options.Editor.Starts = false;

        options.Prompts.ExpectAsk(QStringLiteral("Edit types.ini with Notepad"),
            QStringLiteral("No text editor could be started for ")
                + QString::fromStdString(catalogue) + QLatin1Char('.'),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        options.ChooseIniEdit();
        QVERIFY(options.Prompts.VerifyAllConsumed());
        QCOMPARE(options.Editor.Opened.size(), 1);
    }

    // The installed catalogue is read-only and comes after the user's folder: the user edits a copy
    // there, made once, which the next start reads.
    void iniEditCopiesTheInstalledCatalogueToTheUsersFolder()
    {
        const TempDir program, config, installed;
        const std::string user = config.file("quorvane");
        installed.write("types.ini", "[email]\n");
        OptionsMenu options(DataFolders { { program.path(), user, installed.path() }, user });

        options.ChooseIniEdit();
        const std::string copy = config.file("quorvane/types.ini");
        QCOMPARE(options.Editor.Opened, QStringList { QString::fromStdString(copy) });
        QCOMPARE(ReadWholeFile(copy), std::string("[email]\n"));
        config.write("quorvane/types.ini", "[edited]\n");
        options.ChooseIniEdit();
        QCOMPARE(options.Editor.Opened.size(), 2);
        QCOMPARE(options.Editor.Opened.at(1), QString::fromStdString(copy));
        QCOMPARE(ReadWholeFile(copy), std::string("[edited]\n"));
        QVERIFY(options.Prompts.Calls().isEmpty());
    }

    void iniEditTellsWhenTheCopyCannotBeMade()
    {
        const TempDir program, config, installed;
        config.write("quorvane", "a file, not a folder");
        const std::string user = config.file("quorvane/sub");
        const std::string catalogue = installed.write("types.ini", "[email]\n");
        OptionsMenu options(DataFolders { { program.path(), user, installed.path() }, user });

        options.Prompts.ExpectAsk(QStringLiteral("Edit types.ini with Notepad"),
            QStringLiteral("Could not copy ") + QString::fromStdString(catalogue)
                + QStringLiteral(" to ") + QString::fromStdString(user) + QLatin1Char('.'),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        options.ChooseIniEdit();
        QVERIFY(options.Prompts.VerifyAllConsumed());
        QVERIFY(!options.Prompts.LastDetail().isEmpty());
        QVERIFY(options.Editor.Opened.isEmpty());
    }
};

QTEST_MAIN(OptionsTest)
#include "options_menu_test.moc"
