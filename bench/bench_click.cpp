// One click of the ninth-order Bessel button Command31, the largest design
// (18 boxes): from the mouse press to every box written and repainted. And
// its tooltip: from Qt's asking for it to the response plot shown.
#include "sections/sections.h"
#include "window/control_builder.h"
#include "window/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <vector>

using namespace tesmar;

namespace {

constexpr int benchedButton = 31;

// Which of the watched boxes have painted themselves since the last reset.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const std::vector<QLineEdit*>& boxes) : boxes_(boxes)
    {
        for (QLineEdit* box : boxes_) box->installEventFilter(this);
    }
    void reset() { painted_ = 0; }
    bool allPainted() const { return painted_ == (1u << boxes_.size()) - 1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (size_t i = 0; i < boxes_.size(); ++i)
                if (boxes_[i] == watched) painted_ |= 1u << i;
        return false;
    }

private:
    std::vector<QLineEdit*> boxes_;
    unsigned painted_ = 0;
};

}  // namespace

class ClickBenchmark : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    std::vector<QLineEdit*> boxes;  // the boxes Command31 writes
    QLineEdit* frequency = nullptr;
    QPushButton* button = nullptr;

    QStringList texts() const
    {
        QStringList shown;
        for (const QLineEdit* box : boxes) shown << box->text();
        return shown;
    }

    // The click and the repaint it causes: the event loop runs until every
    // box has painted itself; the window is flushed to the display in the same
    // pass, before processEvents() returns.
    bool clickAndRepaint(PaintWatch& watch)
    {
        watch.reset();
        QTest::mouseClick(button, Qt::LeftButton);
        QElapsedTimer waited;
        waited.start();
        while (!watch.allPainted()) {
            QCoreApplication::processEvents();
            if (waited.elapsed() > 1000) return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        form = std::make_unique<Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        frequency = qobject_cast<QLineEdit*>(form->control(ControlKind::Text, frequencyBox));
        button = qobject_cast<QPushButton*>(form->control(ControlKind::Command, benchedButton));
        QVERIFY(frequency && button);
        for (const DesignRow& row : findSectionButton(benchedButton).button->design.rows)
            boxes.push_back(qobject_cast<QLineEdit*>(form->control(ControlKind::Text, row.box)));
        QCOMPARE(boxes.size(), size_t(18));
        qobject_cast<QLineEdit*>(form->control(ControlKind::Text, impedanceBox))->setText(QStringLiteral("50"));
    }

    void clickCommand31()
    {
        // Two pass frequencies that change every one of the 18 values, so
        // that every click writes and repaints every box.
        const QString inputs[] = {QStringLiteral("10"), QStringLiteral("20")};
        PaintWatch watch(boxes);
        QStringList shown[2];
        for (int i = 0; i < 2; ++i) {
            frequency->setText(inputs[i]);
            QVERIFY(clickAndRepaint(watch));
            shown[i] = texts();
        }
        for (int n = 0; n < 18; ++n) {
            QVERIFY2(!shown[0][n].isEmpty() && shown[0][n] != shown[1][n], qPrintable(boxes[size_t(n)]->objectName()));
        }

        // Setting Text1 is part of each measured round; it costs one box.
        // Each round is also timed on its own, for the spread of single clicks.
        int round = 0;
        std::vector<qint64> nanoseconds;
        QElapsedTimer clock;
        QBENCHMARK
        {
            clock.start();
            frequency->setText(inputs[round % 2]);
            QVERIFY2(clickAndRepaint(watch), "not every box repainted within a second");
            nanoseconds.push_back(clock.nsecsElapsed());
            ++round;
        }
        QCOMPARE(texts(), shown[(round - 1) % 2]);
        std::sort(nanoseconds.begin(), nanoseconds.end());
        const auto at = [&](double share) {
            return double(nanoseconds[size_t(share * double(nanoseconds.size() - 1))]) / 1e6;
        };
        qInfo("single clicks: median %.3f ms, 90th percentile %.3f ms, max %.3f ms over %zu clicks",
              at(0.5),
              at(0.9),
              at(1.0),
              nanoseconds.size());
    }

    // The plot is drawn anew each time Qt asks, at the inputs of the moment.
    void tooltipCommand31()
    {
        frequency->setText(QStringLiteral("10"));
        const QPoint at = button->rect().center();
        QBENCHMARK
        {
            QHelpEvent ask(QEvent::ToolTip, at, button->mapToGlobal(at));
            QApplication::sendEvent(button, &ask);
            QVERIFY(QToolTip::isVisible());
            QToolTip::hideText();
        }
    }
};

QTEST_MAIN(ClickBenchmark)
#include "bench_click.moc"
