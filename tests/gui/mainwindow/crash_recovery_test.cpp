// SPDX-License-Identifier: GPL-3.0-or-later
// The editor killed with SIGKILL after typing, then started again: it offers the unsaved changes
// and brings back every text. Both runs are child processes with user folders of their own.

#include "editor_fixture.h"

#include "support/language_fixtures.h"
#include "support/qt_code_page.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace quorvane;

// Each test writes types.ini and one .edt file to a temporary program folder, has
// KilledAndRecovered run the child editor twice, and compares the lines the second run prints. The
// file itself must still hold its first bytes at the end, because recovery fills the editor and
// not the file.
class CrashRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    // The third record starts empty, so its texts Typed and café can only come from the killed
    // run. The edit mode takes no further arguments: what is typed is up to the child.
    void killedEditorsTextsComeBack()
    {
        const TempDir program;
        program.write("types.ini", kEditorCatalogue);
        const std::string before
            = ItemsFile({ { "Alpha", "First item" }, { "Beta", "Second item" }, { "", "" } });
        const std::string items = program.write("items.edt", before);
        const QStringList lines = KilledAndRecovered(program, items, { QStringLiteral("edit") });
        // The child's output ends in a line feed, and split keeps the empty piece after it, hence
        // the QString() that closes the list.
        QCOMPARE(lines,
            QStringList({ QStringLiteral("TITLE Quorvane - ") + PathOf(items) + QStringLiteral("*"),
                QStringLiteral("CHANGED 1"), QStringLiteral("TEXT Alpha edited"),
                QStringLiteral("TEXT First item more"), QStringLiteral("TEXT Beta"),
                QStringLiteral("TEXT Second item"), QStringLiteral("TEXT Typed"),
                QStringLiteral("TEXT caf\u00e9"), QStringLiteral("end"), QString() }));
        // Recovered, not saved.
        QCOMPARE(ReadWholeFile(items), before);
    }

    // Texts of the 16-bit sets come back as the user typed them, each character the unit its set
    // stores it as.
    void killedEditorsTextsComeBackInTheirCharacterSet_data()
    {
        // The column fixture is looked up among the fixtures' names. The column typed is both
        // handed to the child and expected back, so the space that opens the Russian row has to
        // survive too.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Russian") << QStringLiteral("russian")
                                 << QStringLiteral(" \u0451\u0436 \u042F\u044F");
        QTest::newRow("Chinese (Unicode)")
            << QStringLiteral("chinese") << QStringLiteral("\u67AA\u6B65\uFF01");
    }

    void killedEditorsTextsComeBackInTheirCharacterSet()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, typed);
        const TempDir program;
        program.write("types.ini",
            "[Russian]\r\nname=Russian\r\nfilename=russian\r\nrecords=2\r\n"
            "contents=Text,40,Note,10\r\nboxheights=0,100\r\ncharset=russian\r\n"
            "[Chinese]\r\nname=Chinese\r\nfilename=chinese\r\nrecords=2\r\n"
            "contents=Text,40,Note,10\r\nboxheights=0,100\r\ncharset=unicode\r\n");
        // A row must name an existing fixture: with no match, language stays default-constructed
        // and the test would run on an empty name.
        LanguageFixture language;
        for (const LanguageFixture &each : LanguageFixtures())
            if (Utf8ToQString(each.Name) == fixture)
                language = each;
        // The file is named after the fixture, russian.edt or chinese.edt, which is the filename
        // its type has in the catalogue above.
        const std::string file = program.write(language.Name + ".edt", language.Bytes);
        const QStringList lines
            = KilledAndRecovered(program, file, { QStringLiteral("append"), typed });
        // The typed text is expected at the end of the first text and as the whole of the last
        // one, which is empty in the file. The two texts between stay as they were.
        QCOMPARE(lines,
            QStringList({ QStringLiteral("TITLE Quorvane - ") + PathOf(file) + QStringLiteral("*"),
                QStringLiteral("CHANGED 1"),
                QStringLiteral("TEXT ") + Utf8ToQString(language.Text) + typed,
                QStringLiteral("TEXT note"), QStringLiteral("TEXT Second"),
                QStringLiteral("TEXT ") + typed, QString() }));
        QCOMPARE(ReadWholeFile(file), language.Bytes);
    }

private:
    // Runs the child editor on file in a mode that edits it (its arguments after the mode), kills
    // it once its texts are kept, starts it again to recover and returns what it printed after
    // the offer of file's recovery.
    static QStringList KilledAndRecovered(
        const TempDir &program, const std::string &file, const QStringList &edit)
    {
        // Both runs share this user folder. With one folder each, the second run would not find
        // what the first one kept.
        const TempDir user;
        const std::string before = ReadWholeFile(file);
        QProcess editor;
        Start(editor, user, program, edit, file);
        // Killed before KEPT is printed, the editor might have nothing on disk to recover. qFail
        // is called directly because QFAIL returns without a value, which a function returning a
        // list cannot do.
        if (!WaitForLine(editor, QStringLiteral("KEPT")))
            QTest::qFail(editor.readAllStandardError().constData(), __FILE__, __LINE__);
        editor.kill();
        // CrashExit shows that the kill ended the editor, not an exit of its own.
        if (!editor.waitForFinished(10000) || editor.exitStatus() != QProcess::CrashExit
            || ReadWholeFile(file) != before)
            QTest::qFail("the killed editor ended otherwise or wrote the file", __FILE__, __LINE__);

        QProcess again;
        Start(again, user, program, { QStringLiteral("recover") }, file);
        if (!again.waitForFinished(30000) || again.exitStatus() != QProcess::NormalExit)
            QTest::qFail("the editor did not recover and end", __FILE__, __LINE__);
        const QStringList lines
            = QString::fromUtf8(again.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Only the start and the closing question mark of the offer are compared; what stands
        // after "from" is left open.
        const QString offer = QStringLiteral("CHOOSE Recover unsaved changes to ") + PathOf(file)
            + QStringLiteral(" from ");
        if (!lines.value(0).startsWith(offer) || !lines.value(0).endsWith(QLatin1Char('?')))
            QTest::qFail(qPrintable(QStringLiteral("no offer: ") + lines.join(QLatin1Char('|'))),
                __FILE__, __LINE__);
        return lines.mid(1);
    }

    static void Start(QProcess &process, const TempDir &user, const TempDir &program,
        const QStringList &mode, const std::string &file)
    {
        // The child inherits the system's environment, but its home, data and config folders point
        // into the test's folder, so the real user's files play no part.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString home = PathOf(user.path());
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        // Qt's offscreen platform lets the child show its windows without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        // Its lines end in CR LF on Windows.
        process.start(QStringLiteral(RECOVERY_CHILD),
            QStringList { mode.first(), PathOf(program.path()), PathOf(file) } + mode.mid(1),
            QIODevice::ReadWrite | QIODevice::Text);
    }

    // Output arrives in pieces that can split a line, such as K and then EPT, so it is gathered
    // and searched as a whole after each piece. The 30 seconds apply to each wait, not to the
    // total. The result is false once a wait times out or the process ends without the line.
    static bool WaitForLine(QProcess &process, const QString &line)
    {
        QString output;
        while (process.waitForReadyRead(30000)) {
            output += QString::fromUtf8(process.readAllStandardOutput());
            if (output.split(QLatin1Char('\n')).contains(line))
                return true;
        }
        return false;
    }
};

QTEST_MAIN(CrashRecoveryTest)
#include "crash_recovery_test.moc"
