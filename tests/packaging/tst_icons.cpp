// The committed PNG renderings of the program's icon: each has the size of
// the hicolor folder it is installed into, and each still shows what the SVG
// draws, so that an edit of the SVG without render-icons.sh is caught.
#include <QImage>
#include <QTest>

#include <cstdlib>

class IconsTest : public QObject {
    Q_OBJECT
private slots:
    void renderingMatchesSvg_data();
    void renderingMatchesSvg();
};

void IconsTest::renderingMatchesSvg_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {48, 128, 256}) QTest::addRow("%dx%d", size, size) << size;
}

void IconsTest::renderingMatchesSvg()
{
    QFETCH(int, size);
    const QString name = QStringLiteral("/%1x%1/io.github.tesmar.Tesmar.png").arg(size);
    const QImage committed(QStringLiteral(COMMITTED_ICONS_DIR) + name);
    const QImage fresh(QStringLiteral(FRESH_ICONS_DIR) + name);
    QVERIFY2(!committed.isNull(), qPrintable(QStringLiteral(COMMITTED_ICONS_DIR) + name));
    QVERIFY2(!fresh.isNull(), qPrintable(QStringLiteral(FRESH_ICONS_DIR) + name));
    QCOMPARE(committed.size(), QSize(size, size));
    QVERIFY(committed.hasAlphaChannel());
    QCOMPARE(fresh.size(), committed.size());

    // Another version of the renderer may shade edge pixels a little
    // differently; a changed drawing moves whole strokes.
    const QImage a = committed.convertToFormat(QImage::Format_ARGB32);
    const QImage b = fresh.convertToFormat(QImage::Format_ARGB32);
    const auto far = [](int x, int y) { return std::abs(x - y) > 24; };
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (far(qAlpha(p), qAlpha(q)) || far(qRed(p), qRed(q)) || far(qGreen(p), qGreen(q)) ||
                far(qBlue(p), qBlue(q)))
                ++differing;
        }
    }
    QVERIFY2(differing <= size * size / 200,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(size * size)));
}

QTEST_MAIN(IconsTest)
#include "tst_icons.moc"
