// The window as drawn: a grab of the real Form1, checked pixel by pixel.
// Runs at QT_SCALE_FACTOR 1, 1.5 and 2 (see CMakeLists.txt).
#include "expected_layout.h"
#include "form_fixture.h"
#include "sections/sections.h"
#include "window/picture_control.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

using namespace tesmar;

namespace {

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);

// Control names from the top of the stack down: text boxes and buttons
// (later in the focus order on top), then labels and pictures.
QStringList stackTopDown()
{
    QStringList names = expected::names(expected::focusOrder);
    std::reverse(names.begin(), names.end());
    return names + expected::names(expected::labelsAndPicturesTopDown);
}

// One element of a ladder as read off the drawing.
struct Element {
    ElementKind kind;
    int leadX;    // x of the lead (inductor) or of the gap between the plates (capacitor)
    QPoint body;  // centre of the plates or of the coil
    QWidget* picture;
};

struct DrawnLadder {
    int top;  // Top of the capacitor row
    std::vector<Element> elements;
};

}  // namespace

class RenderingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    qreal scale = 1;

    QWidget* widget(const QString& name) const { return form->findChild<QWidget*>(name); }
    QLineEdit* box(int n) const { return textBox(*form, n); }

    // The device pixel at the centre of a logical pixel.
    QRgb at(const QImage& image, int x, int y) const
    {
        return image.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale));
    }

    // The topmost control at a logical point, by the window's stacking order.
    QWidget* topmostAt(const QPoint& p, const QList<QWidget*>& topDown) const
    {
        for (QWidget* w : topDown)
            if (w->geometry().contains(p)) return w;
        return nullptr;
    }

    QList<QWidget*> controlsTopDown() const
    {
        QList<QWidget*> list;
        for (const QString& name : stackTopDown())
            if (QWidget* w = widget(name)) list << w;
        return list;
    }

    std::vector<DrawnLadder> readLadders() const
    {
        std::vector<PictureControl*> capacitors, inductors;
        for (PictureControl* p : form->findChildren<PictureControl*>())
            (p->picture() == ElementKind::Capacitor ? capacitors : inductors).push_back(p);
        std::sort(capacitors.begin(), capacitors.end(), [](auto* a, auto* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        // Capacitor rows: pictures with one Top, each starting 56 to 72 px after the previous.
        std::vector<std::vector<PictureControl*>> rows;
        for (PictureControl* c : capacitors) {
            if (!rows.empty() && rows.back().back()->y() == c->y() && c->x() - rows.back().back()->x() >= 56 &&
                c->x() - rows.back().back()->x() <= 72)
                rows.back().push_back(c);
            else rows.push_back({c});
        }
        std::vector<DrawnLadder> ladders;
        for (const auto& row : rows) {
            DrawnLadder ladder{row.front()->y(), {}};
            for (PictureControl* c : row)
                ladder.elements.push_back(
                    {ElementKind::Capacitor, c->x() + 43, c->geometry().topLeft() + QPoint(43, 17), c});
            const int left = row.front()->x();
            const int right = row.back()->geometry().right() + 1;
            for (PictureControl* l : inductors) {
                const int lead = l->x() + 19;
                if (lead >= left - 3 && lead <= right + 3 && l->y() > ladder.top && l->y() <= ladder.top + 40)
                    ladder.elements.push_back(
                        {ElementKind::Inductor, lead, l->geometry().topLeft() + QPoint(20, 43), l});
            }
            std::sort(ladder.elements.begin(), ladder.elements.end(), [](const Element& a, const Element& b) {
                return a.leadX < b.leadX;
            });
            ladders.push_back(ladder);
        }
        return ladders;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(showNewForm1(form));
        scale = form->devicePixelRatioF();
        box(2)->setFocus();  // no blinking cursor over a picture
        QTest::qWait(50);
    }
    void cleanupTestCase() { form.reset(); }

    // Each picture shows its bitmap wherever no higher control covers it, and
    // the covering control wherever one does. At scale 2 each bitmap pixel is
    // a 2 × 2 block; at other scales every picture pixel is black or white.
    void picturesShowTheirBitmapsUnderTheStackingOrder()
    {
        const QImage shot = grabImage(form.get());
        const QList<QWidget*> topDown = controlsTopDown();
        const auto pictures = form->findChildren<PictureControl*>();
        QCOMPARE(pictures.size(), 68);
        const bool integral = std::abs(scale - std::round(scale)) < 1e-9;
        const int s = int(std::round(scale));
        std::map<QWidget*, QImage> coverImages;
        int checked = 0;
        for (PictureControl* picture : pictures) {
            const QImage bitmap = elementPicture(picture->picture()).toImage().convertToFormat(QImage::Format_RGB32);
            const QRect r = picture->geometry();
            QCOMPARE(r.size(), bitmap.size());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    QWidget* top = topmostAt({x, y}, topDown);
                    if (!integral) {
                        // Only pixels well inside an uncovered area are judged.
                        bool clear = top == picture;
                        for (int dy = -1; dy <= 1 && clear; ++dy)
                            for (int dx = -1; dx <= 1 && clear; ++dx)
                                clear = r.contains(x + dx, y + dy) && topmostAt({x + dx, y + dy}, topDown) == picture;
                        if (!clear) continue;
                        const QRgb p = at(shot, x, y);
                        QVERIFY2(p == black || p == white,
                                 qPrintable(QStringLiteral("%1 grey at %2,%3")
                                                .arg(picture->objectName())
                                                .arg(x - r.left())
                                                .arg(y - r.top())));
                        ++checked;
                        continue;
                    }
                    // At an integral scale each logical pixel is an s × s block.
                    if (top != picture && !coverImages.count(top)) coverImages[top] = grabImage(top);
                    for (int dy = 0; dy < s; ++dy)
                        for (int dx = 0; dx < s; ++dx) {
                            const QRgb got = shot.pixel(x * s + dx, y * s + dy);
                            const QRgb want = top == picture ? bitmap.pixel(x - r.left(), y - r.top())
                                                             : coverImages[top].pixel((x - top->x()) * s + dx,
                                                                                      (y - top->y()) * s + dy);
                            if (got != want)
                                QFAIL(qPrintable(QStringLiteral("%1 at (%2,%3): shows %4, expected %5 of %6")
                                                     .arg(picture->objectName())
                                                     .arg(x - r.left())
                                                     .arg(y - r.top())
                                                     .arg(got, 8, 16)
                                                     .arg(want, 8, 16)
                                                     .arg(top->objectName())));
                        }
                    ++checked;
                }
        }
        QVERIFY(checked > 68 * 1000);
    }

    // The overlaps the window is known for, read off the grab.
    void namedOverlapsOnThePixels_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("unit label over a coil lead") << "Label14"
                                                     << "Image23";
        QTest::newRow("result box over a capacitor") << "Text3"
                                                     << "Image22";
    }
    void namedOverlapsOnThePixels()
    {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QWidget* up = widget(upper);
        QWidget* low = widget(lower);
        const QRect overlap = up->geometry() & low->geometry();
        QVERIFY(!overlap.isEmpty());
        const QImage shot = grabImage(form.get());
        const QImage own = grabImage(up);
        for (int y = overlap.top(); y <= overlap.bottom(); ++y)
            for (int x = overlap.left(); x <= overlap.right(); ++x)
                QCOMPARE(at(shot, x, y), at(own, x - up->x(), y - up->y()));
    }

    // Where a capacitor picture lies over the top of a coil's lead, the lead
    // visibly begins at the capacitor's lower edge: its top 11 px are hidden.
    void capacitorMarginHidesTheLeadTop()
    {
        const QImage shot = grabImage(form.get());
        const QList<QWidget*> topDown = controlsTopDown();
        int found = 0;
        for (PictureControl* coil : form->findChildren<PictureControl*>()) {
            if (coil->picture() != ElementKind::Inductor) continue;
            const int lead = coil->x() + 19;
            QWidget* over = topmostAt({lead, coil->y()}, topDown);
            auto* cap = qobject_cast<PictureControl*>(over);
            if (!cap || cap->picture() != ElementKind::Capacitor) continue;
            ++found;
            QCOMPARE(cap->geometry().bottom() + 1 - coil->y(), 11);  // 165 twips
            for (int y = coil->y(); y <= cap->geometry().bottom(); ++y) QCOMPARE(at(shot, lead, y), white);
            QCOMPARE(at(shot, lead, cap->geometry().bottom() + 1), black);
        }
        // π ladders of orders 7 and 9 (both ends) and both ends of the order-9 T ladder.
        QVERIFY(found >= 6);
    }

    // Ladders as drawn: the sequence of elements read left to right, the box
    // beside each element, overlaps of the capacitor row and the coils' Top.
    void laddersReadRight()
    {
        if (scale != 1) QSKIP("read at scale 1");
        const QImage shot = grabImage(form.get());
        std::set<int> boxesSeen;
        int ladders = 0;
        for (const DrawnLadder& ladder : readLadders()) {
            ++ladders;
            const auto& el = ladder.elements;
            // Consecutive capacitors overlap by 16 to 32 px and their leads join.
            const PictureControl* previous = nullptr;
            for (const Element& e : el) {
                if (e.kind == ElementKind::Inductor) {
                    QCOMPARE(e.picture->y(), ladder.top + 24);  // 360 twips below the row
                    continue;
                }
                auto* c = static_cast<PictureControl*>(e.picture);
                if (previous) {
                    const int overlap = previous->geometry().right() + 1 - c->x();
                    QVERIFY2(overlap >= 16 && overlap <= 32, qPrintable(c->objectName()));
                    for (int x = c->x(); x <= previous->geometry().right(); ++x)
                        for (int y : {ladder.top + 17, ladder.top + 18})
                            QVERIFY2(shot.pixel(x, y) == black,
                                     qPrintable(QStringLiteral("gap in the lead at %1,%2").arg(x).arg(y)));
                }
                previous = c;
            }
            // The result box beside each element: the nearest box of its kind.
            const Section* section = nullptr;
            Ladder kindOfLadder = Ladder::Single;
            for (std::size_t i = 0; i < el.size(); ++i) {
                const ResultBox* nearest = nullptr;
                const Section* nearestSection = nullptr;
                double best = 1e9;
                for (const Section* s : allSections)
                    for (const ResultBox& b : s->resultBoxes) {
                        if (b.kind != el[i].kind) continue;
                        const expected::Control* place =
                            expected::control(QStringLiteral("Text%1").arg(b.control.number));
                        QVERIFY(place);
                        const QPoint c = place->rect.center();
                        const double d = std::hypot(c.x() - el[i].body.x(), c.y() - el[i].body.y());
                        if (d < best) best = d, nearest = &b, nearestSection = s;
                    }
                QVERIFY(nearest);
                const QString where =
                    QStringLiteral("%1 beside %2").arg(el[i].picture->objectName()).arg(nearest->control.number);
                if (!section) section = nearestSection, kindOfLadder = nearest->ladder;
                QVERIFY2(nearestSection == section, qPrintable(where));
                QVERIFY2(nearest->ladder == kindOfLadder, qPrintable(where));
                QVERIFY2(nearest->position == int(i) + 1, qPrintable(where));
                QVERIFY2(boxesSeen.insert(nearest->control.number).second, qPrintable(where));
            }
            QCOMPARE(int(el.size()), section->order);
            const ElementKind first = kindOfLadder == Ladder::Pi ? ElementKind::Inductor : ElementKind::Capacitor;
            for (std::size_t i = 0; i < el.size(); ++i)
                QCOMPARE(el[i].kind,
                         (i % 2 == 0) == (first == ElementKind::Capacitor) ? ElementKind::Capacitor
                                                                           : ElementKind::Inductor);
        }
        QCOMPARE(ladders, 12);  // one for each even order, two for each odd one
        QCOMPARE(int(boxesSeen.size()), 68);
    }

    // A written 41-px box shows its leading digits, not a scrolled tail.
    void narrowBoxShowsLeadingDigits()
    {
        box(1)->setText(QStringLiteral("10"));
        box(2)->setText(QStringLiteral("50"));
        commandButton(*form, 16)->click();
        QLineEdit* narrow = box(17);
        QCOMPARE(narrow->text(), QStringLiteral("2428.1"));
        QCOMPARE(narrow->width(), 41);
        // The same box holding just "2428", which fits, draws the same pixels
        // over the width of those four digits.
        QLineEdit reference(form.get());
        reference.hide();
        reference.setFont(narrow->font());
        reference.setPalette(narrow->palette());
        reference.setAutoFillBackground(true);
        reference.resize(narrow->size());
        reference.setText(QStringLiteral("2428"));
        reference.setCursorPosition(0);
        const QImage want = grabImage(&reference);
        const QImage got = grabImage(narrow);
        const int digits = QFontMetrics(narrow->font()).horizontalAdvance(QStringLiteral("2428"));
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < std::min(got.width(), int((digits + 3) * scale)); ++x)
                QCOMPARE(got.pixel(x, y), want.pixel(x, y));
        // And not the pixels of the scrolled tail "428.1".
        reference.setText(QStringLiteral("428.1"));
        QVERIFY(grabImage(&reference) != got);
    }

    // A value that no size shows whole, written as a Click writes it: the box
    // shows its start, as a line edit with the caret at the start does, not
    // the tail that a line edit scrolls to once its text is set.
    void tooLongBoxShowsItsStart()
    {
        const QString text = QStringLiteral("2428.12345678901234567890123456789012345678901234567890");
        form->setBoxText(17, text.toStdString(), 2428.123456789);
        QLineEdit* narrow = box(17);
        QCOMPARE(narrow->text(), text);
        const QImage got = grabImage(narrow);
        QLineEdit reference(form.get());
        reference.hide();
        reference.setFont(narrow->font());
        reference.setPalette(narrow->palette());
        reference.setAutoFillBackground(true);
        reference.resize(narrow->size());
        reference.setText(text);
        const QImage tail = grabImage(&reference);
        reference.setCursorPosition(0);
        const QImage start = grabImage(&reference);
        QVERIFY(start != tail);
        QCOMPARE(got, start);
    }

    // No caption is cut off at its label's right edge: set in a label twice
    // as wide, no ink falls beyond the real label's width or below one line.
    void captionsAreNotCutOff()
    {
        for (QLabel* label : form->findChildren<QLabel*>()) {
            QLabel wide(form.get());
            wide.hide();
            wide.setFont(label->font());
            wide.setPalette(label->palette());
            wide.setAutoFillBackground(true);
            wide.setAlignment(label->alignment());
            wide.setText(label->text());
            wide.resize(label->width() * 2, label->height() * 2);
            const QImage shot = grabImage(&wide);
            const QRgb background = at(shot, wide.width() - 1, wide.height() - 1);
            for (int y = 0; y < wide.height(); ++y)
                for (int x = 0; x < wide.width(); ++x)
                    if (x >= label->width() || y >= label->height())
                        QVERIFY2(
                            at(shot, x, y) == background,
                            qPrintable(QStringLiteral("%1 has ink at %2,%3").arg(label->objectName()).arg(x).arg(y)));
        }
    }

    // The instruction line starts its visible text after its nine
    // ideographic spaces: no ink in the first nine of them. The written face
    // and the faces with its widths set an ideographic space 11/16 em wide
    // (8 px at the window's 12 px), the IPA faces a full em.
    void instructionLineKeepsItsLeadingSpaces()
    {
        QWidget* label = widget(QStringLiteral("Label9"));
        const QImage shot = grabImage(label);
        const QRgb background = at(shot, 0, 0);
        const int cells = 9 * QFontMetrics(label->font()).horizontalAdvance(QChar(0x3000));
        QCOMPARE(cells, expected::fontFamily().startsWith(QStringLiteral("IPA")) ? 9 * 12 : 9 * 8);
        int firstInk = label->width();
        for (int y = 0; y < label->height(); ++y)
            for (int x = 0; x < label->width(); ++x)
                if (at(shot, x, y) != background) firstInk = std::min(firstInk, x);
        QVERIFY2(firstInk >= cells && firstInk < cells + 6, qPrintable(QString::number(firstInk)));
    }

    // Resizing moves and scales nothing and never adds scroll bars.
    void resizingMovesNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(1600, 1000);
        QTest::newRow("smaller") << QSize(600, 400);
    }
    void resizingMovesNothing()
    {
        QFETCH(QSize, size);
        std::map<QWidget*, QRect> before;
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) before[w] = w->geometry();
        form->resize(size);
        QTest::qWait(20);
        for (const auto& [w, rect] : before) QCOMPARE(w->geometry(), rect);
        QVERIFY(form->findChildren<QScrollBar*>().isEmpty());
        QVERIFY(form->findChildren<QAbstractScrollArea*>().isEmpty());
        form->resize(1272, 766);
    }

    // Every text box and button has a name a screen reader can speak, and no
    // two share one.
    void accessibleNamesAreDistinct()
    {
        if (scale != 1) QSKIP("checked at scale 1");
        const QStringList focus = expected::names(expected::focusOrder);
        std::set<QString> names;
        for (const QString& control : focus) {
            QWidget* w = widget(control);
            QVERIFY2(w, qPrintable(control));
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY(iface);
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control));
            QVERIFY2(names.insert(name).second, qPrintable(control + QStringLiteral(": ") + name));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(box(20))->text(QAccessible::Name),
                 QStringLiteral("５次 T形 2番目 インダクタ μH"));
    }
};

QTEST_MAIN(RenderingTest)
#include "tst_rendering.moc"
