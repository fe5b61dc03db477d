// The window under light and dark desktop colour schemes: every caption,
// box text and button caption stands out from what lies behind it, read off
// grabs of the whole window.
#include "contrast.h"
#include "form_fixture.h"
#include "window/form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>

using namespace tesmar;

namespace {

// The roles a desktop scheme sets, in the order qt6ct writes them (that of
// QPalette::ColorRole, NoRole left out). Qt 6.6 added Accent after them: a
// scheme that does not set it gets Highlight there, as Qt derives it.
constexpr QPalette::ColorRole schemeRoles[] = {QPalette::WindowText,    QPalette::Button,
                                               QPalette::Light,         QPalette::Midlight,
                                               QPalette::Dark,          QPalette::Mid,
                                               QPalette::Text,          QPalette::BrightText,
                                               QPalette::ButtonText,    QPalette::Base,
                                               QPalette::Window,        QPalette::Shadow,
                                               QPalette::Highlight,     QPalette::HighlightedText,
                                               QPalette::Link,          QPalette::LinkVisited,
                                               QPalette::AlternateBase, QPalette::ToolTipBase,
                                               QPalette::ToolTipText,   QPalette::PlaceholderText};

// One colour for each of schemeRoles; the caller checks the count.
QPalette paletteOf(const QStringList& list)
{
    QPalette palette;
    for (size_t i = 0; i < std::size(schemeRoles); ++i) palette.setColor(schemeRoles[i], QColor(list[qsizetype(i)]));
    return palette;
}

struct Checked {
    QString name;
    double contrast;
};

}  // namespace

class PalettesTest : public QObject {
    Q_OBJECT

    // The strongest contrast between a control's text pixels, where the grab
    // with texts differs from the grab without, and the pixels behind them.
    static Checked textContrast(const QWidget* control, const QImage& with, const QImage& without)
    {
        double best = 0;
        int ink = 0;
        for (const QRect& r : uncovered(control))
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y)) {
                        ++ink;
                        best = std::max(best, contrast(with.pixel(x, y), without.pixel(x, y)));
                    }
        return {control->objectName(), ink > 0 ? best : 1};  // no caption pixels: unreadable
    }

private slots:

    void textStandsOut_data()
    {
        QTest::addColumn<QString>("colours");
        QTest::addColumn<bool>("boxesAndButtons");
        // Qt's own palette, as the application starts with it.
        QStringList standard;
        for (const QPalette::ColorRole role : schemeRoles)
            standard << QApplication::palette().color(role).name(QColor::HexArgb);
        QTest::newRow("Qt default") << standard.join(QLatin1Char(' ')) << true;
        // Read from a running program under each desktop's own settings:
        // qt6ct with its darker.conf, the GTK3 platform theme with
        // GTK_THEME=Adwaita:dark, and Qt's KDE theme reading Breeze Dark's
        // colours from kdeglobals.
        QTest::newRow("qt6ct darker")
            << "#ffffff #424245 #979797 #5e5c5b #302f2e #4a4947 #ffffff #ffffff #ffffff #3d3d3d "
               "#222020 #e7e4e0 #12608a #f9f9f9 #0986d3 #a70b06 #5c5b5a #3f3f36 #ffffff #80ffffff"
            << true;
        QTest::newRow("GTK3 Adwaita dark")
            << "#f0f0f0 #323232 #4b4b4b #2a2a2a #212121 #262626 #f0f0f0 #4b4b4b #f0f0f0 #242424 "
               "#323232 #191919 #308cc6 #f0f0f0 #308cc6 #ff00ff #2b2b2b #ffffdc #000000 #80f0f0f0"
            << true;
        QTest::newRow("KDE Breeze Dark")
            << "#fcfcfc #31363b #181b1d #25292c #626c76 #41484e #fcfcfc #ffffff #fcfcfc #1b1e20 "
               "#2a2e32 #767676 #3daee9 #fcfcfc #1d99f3 #9b59b6 #232629 #31363b #fcfcfc #80000000"
            << true;
        // No role at all stands out from the others: labels fall back to
        // black or white. Boxes and buttons draw as the scheme says.
        QTest::newRow("all one grey") << QString(QStringLiteral("#808080 ").repeated(19) + QStringLiteral("#80808080"))
                                      << false;
    }
    void textStandsOut()
    {
        QFETCH(QString, colours);
        QFETCH(bool, boxesAndButtons);
        const QPalette before = QApplication::palette();
        const QStringList list = colours.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(list.size(), qsizetype(std::size(schemeRoles)));
        const QPalette palette = paletteOf(list);
        QApplication::setPalette(palette);
        auto form = std::make_unique<Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // No blinking cursor: the focus on a button, whose focus frame shows in both grabs.
        commandButton(*form, 2)->setFocus();

        const auto labels = form->findChildren<QLabel*>();
        const auto boxes = form->findChildren<QLineEdit*>();
        const auto buttons = form->findChildren<QPushButton*>();
        QCOMPARE(labels.size(), 35);
        for (QLineEdit* box : boxes) box->setText(QStringLiteral("8.8888"));
        QTest::qWait(20);
        const QImage with = grabImage(form.get());
        for (QLabel* label : labels) label->clear();
        for (QLineEdit* box : boxes) box->clear();
        for (QPushButton* button : buttons) button->setText(QString());
        const QImage without = grabImage(form.get());
        QCOMPARE(with.size(), QSize(1272, 766));

        Checked weakest{QString(), 99};
        for (QLabel* label : labels) {
            const Checked c = textContrast(label, with, without);
            QVERIFY2(c.contrast >= 4.5, qPrintable(QStringLiteral("%1 %2 : 1").arg(c.name).arg(c.contrast, 0, 'f', 2)));
            if (c.contrast < weakest.contrast) weakest = c;
            // The button-text colour stays wherever it is readable.
            const QColor background = label->palette().color(QPalette::Window);
            if (contrast(palette.color(QPalette::ButtonText).rgb(), background.rgb()) >= 4.5)
                QCOMPARE(label->palette().color(QPalette::WindowText), palette.color(QPalette::ButtonText));
        }
        qInfo("weakest label: %s %.2f : 1", qPrintable(weakest.name), weakest.contrast);
        if (boxesAndButtons) {
            QList<QWidget*> others;
            for (QLineEdit* box : boxes) others << box;
            for (QPushButton* button : buttons) others << button;
            for (QWidget* w : others) {
                const Checked c = textContrast(w, with, without);
                QVERIFY2(c.contrast >= 4.5,
                         qPrintable(QStringLiteral("%1 %2 : 1").arg(c.name).arg(c.contrast, 0, 'f', 2)));
            }
        }
        form.reset();
        QApplication::setPalette(before);
    }
};

QTEST_MAIN(PalettesTest)
#include "tst_palettes.moc"
