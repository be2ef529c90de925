/*
 * Checks the compiled translation catalogues built into the program, in two ways. Single texts are
 * looked up through a translator and compared with the wording expected for each language.
 * Unwanted words are searched for as raw bytes in the whole catalogue, which covers its texts
 * without listing them.
 */
#include "quorraltest.h"

#include <QFile>
#include <QTranslator>

namespace {
// Falls back to the source text when the catalogue has no entry, as Qt does when a program shows a
// text. A catalogue that cannot be loaded gives a marker that equals no expected text, so the test
// fails instead of passing on the fallback.
QString Translate(const QString& pCatalogue, const char* pContext, const char* pSource) {
    QTranslator translator;
    if (!translator.load(pCatalogue, QStringLiteral(":/i18n"))) {
        return QStringLiteral("<no catalogue>");
    }
    const QString text = translator.translate(pContext, pSource);
    return text.isEmpty() ? QString::fromLatin1(pSource) : text;
}

// The compiled catalogue holds its translations as UTF-16 big-endian.
QByteArray Utf16Be(const QString& pText) {
    QByteArray bytes;
    for (const QChar ch : pText) {
        bytes.append(char(ch.unicode() >> 8));
        bytes.append(char(ch.unicode() & 0xFF));
    }
    return bytes;
}
} // namespace

// What a user of each language reads: the language choice names every
// language in its own words, and one word stands for one thing.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void languageNamesInTheirOwnWords_data() {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("English") << "quorral_en";
        QTest::newRow("simplified") << "quorral_zh_CN";
        QTest::newRow("traditional") << "quorral_zh_TW";
    }

    void languageNamesInTheirOwnWords() {
        QFETCH(QString, catalogue);
        QCOMPARE(Translate(catalogue, "OpenMatchDialog", "English"), QStringLiteral("English"));
        QCOMPARE(Translate(catalogue, "OpenMatchDialog", "Chinese Simplified"),
                 QStringLiteral("简体中文"));
        QCOMPARE(Translate(catalogue, "OpenMatchDialog", "Chinese Traditional"),
                 QStringLiteral("繁體中文"));
        // RULENAME works as a key here: both Chinese catalogues turn it into CBA, while in English
        // it reads as itself, whether by an entry or by the fallback.
        QCOMPARE(Translate(catalogue, "SeasonConfigDialog", "RULENAME"),
                 catalogue == QLatin1String("quorral_en") ? QStringLiteral("RULENAME")
                                                          : QStringLiteral("CBA"));
    }

    // Mainland words a reader of traditional Chinese trips over, and the
    // second word of pairs that must read the same everywhere.
    void wordsNotUsed_data() {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("word");
        // The search has no word borders, so a word listed here also fails inside a longer one.
        // The lists belong to one catalogue each: 不中 is barred from the traditional one but is the
        // wording wordsUsed expects in the simplified one.
        for (const char* word : {"示例", "列表", "出錯", "詳情", "該條目", "號碼", "總教練", "未中",
                                 "投中", "不中", "英語", "簡體"}) {
            QTest::addRow("traditional: %s", word) << "quorral_zh_TW" << QString::fromUtf8(word);
        }
        for (const char* word : {"未中", "投中", "主教练", "英语", "繁体"}) {
            QTest::addRow("simplified: %s", word) << "quorral_zh_CN" << QString::fromUtf8(word);
        }
    }

    void wordsNotUsed() {
        QFETCH(QString, catalogue);
        QFETCH(QString, word);
        QFile file(QStringLiteral(":/i18n/%1.qm").arg(catalogue));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // An empty or stub catalogue would contain none of the words and pass, so a minimum size
        // is required first.
        QVERIFY(bytes.size() > 1000);
        QVERIFY2(!bytes.contains(Utf16Be(word)), qPrintable(word));
        // The check can see a word: the kept ones are there.
        QVERIFY(bytes.contains(Utf16Be(QStringLiteral("CBA"))));
    }

    // The words kept: missed and made, the coach, the number.
    void wordsUsed_data() {
        QTest::addColumn<QString>("catalogue");
        // Context and source are byte arrays because the lookup takes plain C strings. The fetched
        // copies live until the end of the test, which keeps their pointers valid during the call.
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("translation");
        // The two catalogues differ on purpose: a missed shot is 未進 in traditional and 不中 in
        // simplified, and each must say the same in the court prompt and in the free throw widget.
        QTest::newRow("tw court prompt")
            << "quorral_zh_TW" << QByteArray("MainWindow")
            << QByteArray("Left click: Miss, Right click: Shot") << "左鍵：未進，右鍵：命中";
        QTest::newRow("tw free throw missed")
            << "quorral_zh_TW" << QByteArray("FreeThrowWidget") << QByteArray("Missed") << "未進";
        QTest::newRow("cn court prompt")
            << "quorral_zh_CN" << QByteArray("MainWindow")
            << QByteArray("Left click: Miss, Right click: Shot") << "左键：不中，右键：命中";
        QTest::newRow("cn free throw missed")
            << "quorral_zh_CN" << QByteArray("FreeThrowWidget") << QByteArray("Missed") << "不中";
        QTest::newRow("tw coach") << "quorral_zh_TW" << QByteArray("SeasonConfigDialog")
                                  << QByteArray("Coach:") << "教練：";
        QTest::newRow("tw number") << "quorral_zh_TW" << QByteArray("SeasonConfigDialog")
                                   << QByteArray("Number:") << "背號：";
        QTest::newRow("tw sample season")
            << "quorral_zh_TW" << QByteArray("Db") << QByteArray("Sample Season") << "範例賽季";
    }

    void wordsUsed() {
        QFETCH(QString, catalogue);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        // QTEST compares with the named column of the current row, so the translation needs no
        // fetch of its own.
        QTEST(Translate(catalogue, context.constData(), source.constData()), "translation");
    }
};

QUORRAL_TEST_CLASS(TestTranslations)
#include "tst_translations.moc"
