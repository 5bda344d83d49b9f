// SPDX-License-Identifier: GPL-3.0-or-later
// The record list and the field boxes: what a selected row shows, how typing reaches the document
// and the list, the keys the boxes refuse, and the characters no set can hold.

#include "editor_fixture.h"

#include "support/edt_builder.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

using namespace quorvane;

namespace {

void TypeAtEnd(QWidget &box, const QString &text)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, text);
}

QRect TwipsOf(const QWidget &widget)
{
    const QRect pixels = widget.geometry();
    return QRect(pixels.x() * 15, pixels.y() * 15, pixels.width() * 15, pixels.height() * 15);
}

} // namespace

class RecordEditingTest : public EditorTest
{
    Q_OBJECT

private slots:
    void init()
    {
        EditorTest::init();
        m_items = Fixture().Folder().write("items.edt",
            ItemsFile({ { "Alpha", "First item" }, { "Beta", "Second item" }, { "Gamma", "" } }));
    }

    void showingOtherRecordsIsNoEdit()
    {
        Fixture().OpenDocument(m_items);
        for (const int row : { 1, 2, 3, 0 }) {
            Fixture().List()->setCurrentRow(row);
            QVERIFY2(!Fixture().EditedDocument().IsModified(), qPrintable(QString::number(row)));
        }
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Alpha"));
        // Nothing to ask about: Close goes through at once.
        Fixture().Action("mnuclose")->trigger();
        QCOMPARE(Fixture().List()->count(), 0);
    }

    void theEmptyLastRowDisablesAndEmptiesTheBoxes()
    {
        Fixture().OpenDocument(m_items);
        QListWidget &list = *Fixture().List();
        list.setCurrentRow(list.count() - 1);
        QVERIFY(!Fixture().SingleLineBox(1)->isEnabled());
        QVERIFY(!Fixture().MultiLineBox(2)->isEnabled());
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QString());
        QCOMPARE(Fixture().MultiLineBox(2)->toPlainText(), QString());
        QCOMPARE(Fixture().Usage(1)->text(), QString());
        list.setCurrentRow(1);
        QVERIFY(Fixture().SingleLineBox(1)->isEnabled());
        QVERIFY(Fixture().MultiLineBox(2)->isEnabled());
        QCOMPARE(Fixture().MultiLineBox(2)->toPlainText(), QStringLiteral("Second item"));
        QVERIFY(!Fixture().EditedDocument().IsModified());
    }

    // The record is named by its field 1, so each keystroke in any of its fields rewrites its row.
    void typingStoresAtOnceAndRenamesAFieldNamedRecord()
    {
        Fixture().OpenDocument(m_items);
        QListWidget &list = *Fixture().List();
        list.setCurrentRow(1);
        TypeAtEnd(*Fixture().SingleLineBox(1), QStringLiteral("ta"));
        QCOMPARE(list.item(1)->text(), QStringLiteral("1. Betata"));
        QCOMPARE(list.currentRow(), 1);
        QCOMPARE(list.count(), 4);
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(1, 2), std::u16string(u"Betata"));
        QVERIFY(Fixture().EditedDocument().IsModified());

        TypeAtEnd(*Fixture().MultiLineBox(2), QStringLiteral("!"));
        QCOMPARE(
            Fixture().EditedDocument().Contents().Texts(2, 2), std::u16string(u"Second item!"));
        QCOMPARE(list.item(1)->text(), QStringLiteral("1. Betata"));
        QCOMPARE(Fixture().SingleLineBox(1)->cursorPosition(), 6);
    }

    void aPlainNamedRecordKeepsItsRow()
    {
        Fixture().NewDocument(2);
        TypeAtEnd(*Fixture().MultiLineBox(1), QStringLiteral("Hello"));
        QCOMPARE(Fixture().List()->item(0)->text(), QStringLiteral("0. First"));
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(1, 1), std::u16string(u"Hello"));
    }

    void keysAMultiLineBoxRefuses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "ab";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "ab";
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "ab";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "ab";
        QTest::newRow("Ctrl+Enter gives a line feed")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << "a\nb";
    }

    void keysAMultiLineBoxRefuses()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        Fixture().NewDocument(2);
        QPlainTextEdit &box = *Fixture().MultiLineBox(1);
        TypeAtEnd(box, QStringLiteral("ab"));
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box.toPlainText(), text);
        QCOMPARE(
            QString::fromStdU16String(Fixture().EditedDocument().Contents().Texts(1, 1)), text);
    }

    void aSingleLineBoxTakesNoLineBreak()
    {
        Fixture().OpenDocument(m_items);
        QLineEdit &box = *Fixture().SingleLineBox(1);
        TypeAtEnd(box, QStringLiteral("x"));
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClick(&box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("Alphax"));
    }

    // The largest field holds 32767 characters, and each formatting code shows as a four-character
    // tag: a one-line box must take all of it, or opening and saving would cut the text.
    void aSingleLineBoxHoldsTheLongestTextAFieldCanHold()
    {
        QVERIFY(Restart("[Long]\r\nname=Long\r\nfilename=long\r\nrecords=1\r\n"
                        "contents=Bold,9000\r\nboxheights=0\r\n"));
        EdtBuilder file(false);
        for (int cell = 0; cell < 9000; ++cell)
            file.Cell(179);
        const std::string path = Fixture().Folder().write("long.edt", file.bytes());
        Fixture().OpenDocument(path);
        QCOMPARE(Fixture().SingleLineBox(1)->text().size(), 9000 * 4);
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(1, 1).size(), size_t(9000 * 4));
        TypeAtEnd(*Fixture().SingleLineBox(1), QStringLiteral("<B2>"));
        QCOMPARE(Fixture().Usage(1)->text(), QStringLiteral("9001/9000"));
        for (int typed = 0; typed < 4; ++typed)
            QTest::keyClick(Fixture().SingleLineBox(1), Qt::Key_Backspace);
        Fixture().Action("mnusave")->trigger();
        QCOMPARE(ReadWholeFile(path), file.bytes());
    }

    // What the user sees is what will be stored: every character of the 16-bit range is taken (ł
    // and the euro sign of the Western set among them), one beyond it is refused as it enters with
    // the field's message, never turned into "?", and the caret stays where it was.
    void charactersBeyondTheSixteenBitRangeAreRefused()
    {
        Fixture().OpenDocument(m_items);
        QLineEdit &name = *Fixture().SingleLineBox(1);
        name.setFocus();
        name.setCursorPosition(1);
        TypeCharacters(name, QString::fromUtf8("\u0142\u20ac"));
        QCOMPARE(name.text(), QString::fromUtf8("A\u0142\u20aclpha"));
        QCOMPARE(name.cursorPosition(), 3);
        QCOMPARE(
            Fixture().EditedDocument().Contents().Texts(1, 1), std::u16string(u"A\u0142\x80lpha"));

        QPlainTextEdit &description = *Fixture().MultiLineBox(2);
        description.setFocus();
        description.insertPlainText(QString::fromUtf8("\xf0\x9f\x99\x82 \u00e9"));
        QCOMPARE(description.toPlainText(), QString::fromUtf8(" \u00e9First item"));
        QCOMPARE(description.textCursor().position(), 2);
        QTRY_COMPARE(QToolTip::text(),
            QStringLiteral(
                "The character \U0001F642 (U+1F642) cannot be stored in the game's texts."));
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(2, 1),
            std::u16string(u" \u00e9First item"));
    }

    // A NUL, which no key types but a paste or an input method can bring, would end the text in
    // the file and lose the rest of it: it is refused as it enters, and the whole text is saved.
    void aNulIsRefused()
    {
        Fixture().OpenDocument(m_items);
        const QString nul(QChar(u'\0'));
        QLineEdit &name = *Fixture().SingleLineBox(1);
        name.setFocus();
        name.setCursorPosition(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("x") + nul + QStringLiteral("y"));
        name.paste();
        QCOMPARE(name.text(), QStringLiteral("Axylpha"));
        QCOMPARE(name.cursorPosition(), 3);

        QPlainTextEdit &description = *Fixture().MultiLineBox(2);
        description.setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(nul + QStringLiteral("z"));
        QApplication::sendEvent(&description, &commit);
        QCOMPARE(description.toPlainText(), QStringLiteral("zFirst item"));

        Fixture().Action("mnusave")->trigger();
        Fixture().OpenDocument(m_items);
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(1, 1), std::u16string(u"Axylpha"));
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(2, 1), std::u16string(u"zFirst item"));
    }

    // Bytes with no printable character of their own, the no-break space among them, come back
    // from the boxes as they went in.
    void everyByteSurvivesTheBoxes()
    {
        EdtBuilder file(false);
        // A no-break space, the euro sign, an unassigned byte, a micro sign and a y with dots;
        // then a soft hyphen.
        file.Cells({ 0xA1, 0x81, 0x82, 0xB6, 0xFF }).Zeros(3);
        file.Text("x").Cells({ 0xA1, 0xAE }).Zeros(17);
        file.Field("", 8).Field("", 20).Field("", 8).Field("", 20);
        const std::string path = Fixture().Folder().write("items.edt", file.bytes());
        Fixture().OpenDocument(path);
        const std::u16string name = Fixture().EditedDocument().Contents().Texts(1, 1);
        const std::u16string description = Fixture().EditedDocument().Contents().Texts(2, 1);
        QCOMPARE(name, std::u16string(u"\xA0\x80\x81\xB5\xFE"));
        TypeAtEnd(*Fixture().MultiLineBox(2), QStringLiteral("y"));
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(2, 1), description + u"y");
        TypeAtEnd(*Fixture().SingleLineBox(1), QStringLiteral("z"));
        QCOMPARE(Fixture().EditedDocument().Contents().Texts(1, 1), name + u"z");
    }

    void theUsageCountsATagAsOneCharacter()
    {
        Fixture().NewDocument(2);
        TypeAtEnd(*Fixture().MultiLineBox(1), QStringLiteral("<B2>ab"));
        QCOMPARE(Fixture().Usage(1)->text(), QStringLiteral("3/10"));
        QVERIFY(!Fixture().Usage(1)->font().bold());
    }

    void aDocumentShowsOnlyItsOwnFields()
    {
        Fixture().NewDocument(3);
        for (int field = 1; field <= 3; ++field) {
            QVERIFY(Fixture().MultiLineBox(field)->isVisible());
            QVERIFY(Fixture().SingleLineBox(field)->isHidden());
            QVERIFY(Fixture().Caption(field)->isVisible());
        }
        QCOMPARE(Fixture().Caption(3)->text(), QStringLiteral("C"));
        for (int field = 4; field <= 10; ++field) {
            QVERIFY(Fixture().MultiLineBox(field)->isHidden());
            QVERIFY(Fixture().SingleLineBox(field)->isHidden());
        }
        Fixture().NewDocument(1);
        QVERIFY(Fixture().SingleLineBox(1)->isVisible());
        QVERIFY(Fixture().MultiLineBox(1)->isHidden());
        QVERIFY(Fixture().MultiLineBox(2)->isVisible());
        QVERIFY(Fixture().MultiLineBox(3)->isHidden());
        QVERIFY(Fixture().Caption(3)->isHidden());
    }

    // Caption and box of each field take its percentage of the pane's height less 240 twips.
    void theFieldsShareTheRightPaneByTheirPercentages()
    {
        Fixture().NewDocument(3);
        MainWindow &editor = Fixture().Editor();
        editor.resize(600, editor.height() - editor.centralWidget()->height() + 216);
        QTRY_COMPARE(editor.centralWidget()->height(), 216); // 3240 twips
        QCOMPARE(TwipsOf(*Fixture().Caption(1)).top(), 120);
        QCOMPARE(
            TwipsOf(*Fixture().MultiLineBox(1)), QRect(120, 375, 600 * 15 - 2175 - 60 - 240, 1245));
        QCOMPARE(TwipsOf(*Fixture().Caption(2)).top(), 1620);
        QCOMPARE(TwipsOf(*Fixture().MultiLineBox(2)).top(), 1875);
        QCOMPARE(TwipsOf(*Fixture().MultiLineBox(3)).top(), 2775);
        QCOMPARE(TwipsOf(*Fixture().MultiLineBox(3)).height(), 345);
    }

    // A box the layout leaves no height is hidden: Tab passes it by and nothing can be typed into
    // it unseen. It comes back when the pane grows.
    void aBoxOfNoHeightIsHidden()
    {
        Fixture().NewDocument(3);
        MainWindow &editor = Fixture().Editor();
        const int frame = editor.height() - editor.centralWidget()->height();
        editor.resize(600, frame + 100); // 20 percent of 1260 twips is less than the caption
        QTRY_COMPARE(editor.centralWidget()->height(), 100);
        QPlainTextEdit &last = *Fixture().MultiLineBox(3);
        QVERIFY(last.isHidden());
        QVERIFY(Fixture().Caption(3)->isVisible());
        Fixture().MultiLineBox(2)->setFocus();
        QTest::keyClick(Fixture().MultiLineBox(2), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != &last);

        editor.resize(600, frame + 216);
        QTRY_COMPARE(editor.centralWidget()->height(), 216);
        QVERIFY(last.isVisible());
        QCOMPARE(TwipsOf(last).height(), 345);
    }

    // A box whose scroll bar came and went as its text wrapped could flip between the two widths
    // for ever in a narrow window (at 5 by 25 pixels, say), and the editor froze. Every size
    // settles.
    void aMultiLineBoxOfAnySizeSettles()
    {
        Fixture().OpenDocument(m_items);
        QPlainTextEdit &box = *Fixture().MultiLineBox(2);
        box.setPlainText(QStringLiteral("A heavy wrench for the field mechanic. It opens stuck "
                                        "doors, mends engines and, in a pinch, dents helmets."));
        for (int height = 1; height <= 40; ++height) {
            for (int width = 1; width <= 60; ++width) {
                box.resize(width, height);
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::processEvents();
            }
        }
        QVERIFY(box.isVisible());
    }

private:
    std::string m_items;
};

QTEST_MAIN(RecordEditingTest)
#include "record_editing_test.moc"
