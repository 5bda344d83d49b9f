// SPDX-License-Identifier: GPL-3.0-or-later
// The crossing between document bytes and QString: every byte has its one character and back, and a
// character the code page lacks becomes "?". The record list's rows are the labels of the core.

#include "support/qt_code_page.h"

#include "catalogue/catalogue.h"
#include "document/document.h"
#include "support/edt_builder.h"

#include <QTest>

#include <string>

using namespace quorvane;

// Checks the conversion between code page bytes and QString in both directions, then the record
// rows built on top of it. The early tests use bare strings: what converts cleanly is compared
// both ways, and what has no byte is compared one way only, as "?" cannot lead back. The later
// tests build a small file type, set up a document from it, write into its texts and compare the
// row that RecordLabelText gives with the core's label or with a literal text.
class QtCodePageTest : public QObject
{
    Q_OBJECT

private slots:
    void everyByteRoundTrips()
    {
        std::string bytes;
        // The counter is an int because an unsigned char would wrap from 255 to 0 and never end
        // the loop. Byte 0 is among the 256, so the conversions must go by length and not stop at
        // a NUL.
        for (int byte = 0; byte < 256; ++byte)
            bytes.push_back(static_cast<char>(byte));
        const QString text = CodePageToQString(bytes);
        // 256 UTF-16 units for 256 bytes: no byte is dropped, joined with its neighbour or widened
        // to a pair.
        QCOMPARE(text.size(), 256);
        QCOMPARE(QStringToCodePage(text), bytes);
    }

    void characters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Line feed") << QStringLiteral("Line feed");
        QTest::newRow("euro sign") << QByteArray("\x80") << QString(QChar(0x20AC));
        QTest::newRow("curly quotes")
            << QByteArray("\x93\x94") << QString(QChar(0x201C)) + QChar(0x201D);
        // Bytes 0x81 and 0x9D have no character in Windows-1252, so they map to the control codes
        // of the same number, which keeps the round trip whole.
        QTest::newRow("unassigned byte as its C1 control")
            << QByteArray("\x81\x9d") << QString(QChar(0x81)) + QChar(0x9D);
        QTest::newRow("Latin-1 letter") << QByteArray("\xe9") << QString(QChar(0xE9));
        QTest::newRow("the markup codes")
            << QByteArray("\xb2\xb3\xb4") << QString(QChar(0xB2)) + QChar(0xB3) + QChar(0xB4);
        // Built from a count and a character, since a QByteArray made from a C string would end
        // before the NUL and be empty.
        QTest::newRow("NUL") << QByteArray(1, '\0') << QString(QChar(0));
    }

    void characters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const std::string asBytes = bytes.toStdString();
        QCOMPARE(CodePageToQString(asBytes), text);
        QCOMPARE(QStringToCodePage(text), asBytes);
    }

    void charactersOutsideTheCodePageBecomeQuestionMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Byte 0x80 means U+20AC, so U+0080 has no byte left, unlike U+0081, which does convert
        // back.
        QTest::newRow("C1 control 0x80 has the euro's byte taken")
            << QString(QChar(0x80)) << QByteArray("?");
        QTest::newRow("CJK") << QStringLiteral("a") + QChar(0x4E2D) + QStringLiteral("b")
                             << QByteArray("a?b");
        QTest::newRow("beyond the first plane is one character")
            << QString::fromUcs4(U"x\U0001F600y") << QByteArray("x?y");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    }

    void charactersOutsideTheCodePageBecomeQuestionMarks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QStringToCodePage(text), bytes.toStdString());
    }

    // Made from the units, as the list shows them: the same as the core's UTF-8 label, in every
    // set, whatever names the record.
    void recordRowsAreTheRecordLabels_data()
    {
        QTest::addColumn<QString>("recordnames");
        QTest::addColumn<int>("charset");
        // Two rows for each charset, named after it so that a failure tells which one.
        for (const CharsetId charset : kAllCharsets) {
            const QString set = QString::fromLatin1(CharsetName(charset));
            QTest::newRow(qPrintable(set + QStringLiteral(", by a field")))
                << QStringLiteral("&{2},&{2},&{2},&{2},&{2},&{2},&{2},&{2},&{2},&{2},&{2}")
                << static_cast<int>(charset);
            // Five names for eleven records. The type has two fields, so 9 and 0 refer to none;
            // the fourth name is empty and the later records have no entry.
            QTest::newRow(qPrintable(set + QStringLiteral(", by items and missing fields")))
                << QStringLiteral("Plain,&{9},&{0},,Caf\u00E9") << static_cast<int>(charset);
        }
    }

    void recordRowsAreTheRecordLabels()
    {
        QFETCH(QString, recordnames);
        QFETCH(int, charset);
        // toLatin1() turns the accented letter of "Café" into the single byte 0xE9.
        FileType type = TestFileType(
            { { "A", 20 }, { "B", 20 } }, 11, false, 0, recordnames.toLatin1().toStdString());
        type.Charset = static_cast<CharsetId>(charset);
        Document document = SetUpDocument(type);
        // Ivan's unit, a Windows-1252 one, a lone surrogate and a tag.
        const std::u16string name
            = std::u16string(u"Ab\u00FC\u044D\u0080") + char16_t { 0xD800 } + u"<B2>";
        // Records and fields count from 1. Field 2 is the one that "&{2}" refers to, and the run
        // of x grows with the record, three for record 3, so a row taken from the wrong record
        // would differ.
        for (int record = 1; record <= document.RecordCount; ++record)
            document.Texts(2, record)
                = name + std::u16string(static_cast<std::size_t>(record), u'x');
        for (int record = 1; record <= document.RecordCount; ++record)
            QCOMPARE(
                RecordLabelText(document, record), Utf8ToQString(RecordLabel(document, record)));
    }

    // A row holds the first kLongestRowName characters of a longer name, then an ellipsis.
    void aLongNameIsCutInItsRow()
    {
        const auto longest = static_cast<int>(kLongestRowName);
        FileType type = TestFileType({ { "A", longest + 1 } }, 1, false, 0, "&{1}");
        Document document = SetUpDocument(type);
        // The number shown is one less than the record's: record 1 is row "0. ".
        const QString prefix = QStringLiteral("0. ");
        // Exactly the longest length, which must still be shown whole and without an ellipsis.
        document.Texts(1, 1) = std::u16string(kLongestRowName, u'a');
        QCOMPARE(RecordLabelText(document, 1), prefix + QString(longest, QLatin1Char('a')));
        // Two more characters make the name too long. Neither b nor c may show: the ellipsis comes
        // after the full run of a, not in place of its last letter.
        document.Texts(1, 1) += u"bc";
        QCOMPARE(RecordLabelText(document, 1),
            prefix + QString(longest, QLatin1Char('a')) + QChar(0x2026));
    }
};

QTEST_MAIN(QtCodePageTest)
#include "qt_code_page_test.moc"
