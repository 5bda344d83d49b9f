// SPDX-License-Identifier: GPL-3.0-or-later
// The editor killed with SIGKILL after typing, then started again: it offers the unsaved changes
// and brings back every text. Both runs are child processes with user folders of their own.

#include "editor_fixture.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace quorvane;

namespace {

} // namespace

class CrashRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void killedEditorsTextsComeBack()
    {
        const TempDir program;
        const TempDir user;
        program.write("types.ini", kEditorCatalogue);
        const std::string items = program.write("items.edt",
            ItemsFile({ { "Alpha", "First item" }, { "Beta", "Second item" }, { "", "" } }));

        QProcess editor;
        Start(editor, user, program, "edit", items);
        QVERIFY2(
            WaitForLine(editor, QStringLiteral("KEPT")), editor.readAllStandardError().constData());
        editor.kill();
        QVERIFY(editor.waitForFinished(10000));
        QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
        QCOMPARE(ReadWholeFile(items),
            ItemsFile({ { "Alpha", "First item" }, { "Beta", "Second item" }, { "", "" } }));

        QProcess again;
        Start(again, user, program, "recover", items);
        QVERIFY(again.waitForFinished(30000));
        QCOMPARE(again.exitStatus(), QProcess::NormalExit);
        const QStringList lines
            = QString::fromUtf8(again.readAllStandardOutput()).split(QLatin1Char('\n'));
        const QString offer = QStringLiteral("CHOOSE Recover unsaved changes to ") + PathOf(items)
            + QStringLiteral(" from ");
        QCOMPARE(lines.value(0).left(offer.size()), offer);
        QVERIFY(lines.value(0).endsWith(QLatin1Char('?')));
        QCOMPARE(lines.mid(1),
            QStringList({ QStringLiteral("TITLE Quorvane - ") + PathOf(items) + QStringLiteral("*"),
                QStringLiteral("CHANGED 1"), QStringLiteral("TEXT Alpha edited"),
                QStringLiteral("TEXT First item more"), QStringLiteral("TEXT Beta"),
                QStringLiteral("TEXT Second item"), QStringLiteral("TEXT Typed"),
                QStringLiteral("TEXT caf\u00e9"), QStringLiteral("end"), QString() }));
        // Recovered, not saved.
        QCOMPARE(ReadWholeFile(items),
            ItemsFile({ { "Alpha", "First item" }, { "Beta", "Second item" }, { "", "" } }));
    }

private:
    static void Start(QProcess &process, const TempDir &user, const TempDir &program,
        const char *mode, const std::string &file)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString home = PathOf(user.path());
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        // Its lines end in CR LF on Windows.
        process.start(QStringLiteral(RECOVERY_CHILD),
            { QLatin1String(mode), PathOf(program.path()), PathOf(file) },
            QIODevice::ReadWrite | QIODevice::Text);
    }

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
