// The label that shrinks its font until its whole text fits.
#include "common/ui/FitLabel.h"
#include "common/ui/desktop.h"

#include <QtTest>

using kalkulin::ui::FitLabel;

namespace {

int advance(const QLabel& label) {
    return QFontMetrics(label.font()).horizontalAdvance(label.text());
}

// Draws the label as the screen would and tells whether its text now fits.
bool fitsWhenDrawn(FitLabel& label) {
    label.grab();
    return advance(label) <= label.contentsRect().width() - 2 * label.margin();
}

QFont boldPixels(int size) {
    QFont f;
    f.setPixelSize(size);
    f.setBold(true);
    return f;
}

} // namespace

class TestFitLabel : public QObject {
    Q_OBJECT

private slots:
    // The sizes below are measured in the programs' own font, not the machine's default.
    void initTestCase() { QApplication::setFont(kalkulin::ui::ownFont()); }

    // Each text is drawn whole, at the largest size up to the label's own that fits.
    void fontFitsTheText() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, margin);
        FitLabel label(text);
        label.setFont(boldPixels(13));
        label.setMargin(margin);
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.resize(width, 17);
        label.show();
        QVERIFY(fitsWhenDrawn(label));

        const int size = label.font().pixelSize();
        QVERIFY(size <= 13);
        QCOMPARE(label.font().bold(), true);
        if (size < 13) { // one pixel larger would not fit
            QFont larger = label.font();
            larger.setPixelSize(size + 1);
            QVERIFY(QFontMetrics(larger).horizontalAdvance(text) > label.contentsRect().width() - 2 * margin);
        }
    }
    void fontFitsTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::newRow("short: full size") << "Dobry" << 105 << 0;
        QTest::newRow("too long at full size") << "Niedostateczny" << 90 << 0;
        QTest::newRow("margins take room") << "Dopuszczający" << 110 << 6;
        QTest::newRow("very narrow") << "Celujący" << 50 << 0;
        QTest::newRow("empty") << "" << 40 << 0;
    }

    void fontFollowsTextWidthAndFontChanges() {
        FitLabel label(QStringLiteral("Bardzo dobry"));
        label.setFont(boldPixels(13));
        label.resize(105, 17);
        label.show();
        QVERIFY(fitsWhenDrawn(label));
        QCOMPARE(label.font().pixelSize(), 13);

        label.setText(QStringLiteral("Niedostateczny"));
        QVERIFY(fitsWhenDrawn(label));
        QVERIFY(label.font().pixelSize() < 13);

        static_cast<QLabel&>(label).setText(QStringLiteral("Dobry")); // through a plain label, too
        QVERIFY(fitsWhenDrawn(label));
        QCOMPARE(label.font().pixelSize(), 13); // grown back

        label.resize(40, 17);
        QVERIFY(fitsWhenDrawn(label));
        QVERIFY(label.font().pixelSize() < 13);

        label.resize(105, 17);
        label.setFont(boldPixels(16)); // a new full size
        QCOMPARE(label.fullFont().pixelSize(), 16);
        QVERIFY(fitsWhenDrawn(label));
        QCOMPARE(label.font().pixelSize(), 16);
        QCOMPARE(label.fullFont().pixelSize(), 16);
    }
};

QTEST_MAIN(TestFitLabel)
#include "test_FitLabel.moc"
