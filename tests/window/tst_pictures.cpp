// The two element picture files, byte by byte.
#include <QFile>
#include <QTest>

#include <cstdint>

namespace {

// Holds a whole bitmap file and reads its header fields and pixels by byte offset; nothing is
// checked against the data's size, so a short file makes the reads go out of range.
struct Bitmap {
    QByteArray bytes;
    quint32 u32(int at) const
    {
        quint32 v = 0;
        // Little-endian: the byte at at+3 is shifted in first, so bytes 58 00 00 00 at offset 18
        // give a width of 88.
        for (int i = 3; i >= 0; --i) v = (v << 8) | quint8(bytes[at + i]);
        return v;
    }
    quint16 u16(int at) const { return quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8)); }
    int width() const { return int(u32(18)); }
    int height() const { return int(u32(22)); }
    // Row 0 is the top row; the file stores rows bottom-up.
    QByteArray pixel(int row, int col) const
    {
        // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
        // 16; the widths 88 and 40 give 264 and 120 with no padding.
        const int stride = (width() * 3 + 3) / 4 * 4;
        // 54 skips the 14-byte file header and the 40-byte info header; the row is flipped because
        // the last stored row is the top one.
        return bytes.mid(54 + (height() - 1 - row) * stride + col * 3, 3);
    }
    bool black(int row, int col) const { return pixel(row, col) == QByteArray(3, '\0'); }
};

Bitmap load(const char* name)
{
    QFile file(QStringLiteral(PICTURES_DIR "/") + QLatin1String(name));
    // A file that cannot be opened ends the whole run rather than failing one test.
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot open %s", name);
    return {file.readAll()};
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void fileLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<int>("blackPixels");
        // Each file size is 54 + stride × height: 54 + 264 × 35 = 9294, and 54 + 120 × 89 = 10734.
        QTest::newRow("capacitor") << "capacitor.bmp" << 88 << 35 << 9294 << 310;
        QTest::newRow("inductor") << "inductor.bmp" << 40 << 89 << 10734 << 522;
    }
    void fileLayout()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fileSize);
        QFETCH(int, blackPixels);
        const Bitmap bmp = load(name.toLatin1().constData());
        QCOMPARE(bmp.bytes.size(), fileSize);
        QCOMPARE(bmp.bytes.left(2), QByteArray("BM"));
        // The header repeats the file's size at offset 2, and it must agree with the bytes read.
        QCOMPARE(int(bmp.u32(2)), fileSize);
        QCOMPARE(bmp.u32(10), 54u);  // pixels straight after the headers: no colour table
        QCOMPARE(bmp.u32(14), 40u);  // BITMAPINFOHEADER
        QCOMPARE(bmp.width(), width);
        QCOMPARE(bmp.height(), height);  // positive: bottom-up rows
        // One colour plane and 24 bits per pixel, which pixel() relies on when it reads three
        // bytes.
        QCOMPARE(bmp.u16(26), quint16(1));
        QCOMPARE(bmp.u16(28), quint16(24));
        QCOMPARE(bmp.u32(30), 0u);  // uncompressed
        QCOMPARE(bmp.u32(46), 0u);  // no palette entries

        int black = 0;
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                const QByteArray p = bmp.pixel(row, col);
                const bool white = p == QByteArray(3, '\xff');
                // Any pixel that is neither pure white nor pure black fails, reported by its row
                // and column.
                QVERIFY2(white || bmp.black(row, col), qPrintable(QStringLiteral("grey at %1,%2").arg(row).arg(col)));
                black += white ? 0 : 1;
            }
        QCOMPARE(black, blackPixels);
    }

    void capacitorLeadMeetsBothEdges()
    {
        const Bitmap bmp = load("capacitor.bmp");
        for (int row = 0; row < 35; ++row) {
            // The two lead rows, 17 and 18, are the only black pixels on the left and right edges.
            const bool lead = row == 17 || row == 18;
            QCOMPARE(bmp.black(row, 0), lead);
            QCOMPARE(bmp.black(row, 87), lead);
        }
        for (int col = 0; col < 88; ++col) {
            // Columns 39 to 46 break the lead, and columns 41 to 44 stay white in every row.
            const bool gap = col >= 39 && col <= 46;
            QCOMPARE(bmp.black(17, col), !gap);
            QCOMPARE(bmp.black(18, col), !gap);
        }
        for (int row = 0; row < 35; ++row)
            for (int col = 41; col <= 44; ++col) QVERIFY(!bmp.black(row, col));
    }

    void inductorLeadsMeetTopAndBottom()
    {
        const Bitmap bmp = load("inductor.bmp");
        for (int col = 0; col < 40; ++col) {
            // The top row has two pairs of black columns, while the bottom row has one pair, at
            // columns 19 and 20.
            QCOMPARE(bmp.black(0, col), col == 18 || col == 19 || col == 24 || col == 25);
            QCOMPARE(bmp.black(88, col), col == 19 || col == 20);
        }
        for (int row = 2; row <= 26; ++row) QVERIFY(bmp.black(row, 19) && bmp.black(row, 20));
        for (int col = 0; col < 40; ++col) QVERIFY(!bmp.black(60, col));
        for (int row = 64; row <= 88; ++row) QVERIFY(bmp.black(row, 19) && bmp.black(row, 20));
    }
};

// The test reads only file bytes, so it needs no application object.
QTEST_APPLESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
