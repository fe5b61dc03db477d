#include "response_tooltip.h"

#include "qt_text.h"
#include "response_plot.h"
#include "filter/button_response.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QPushButton>
#include <QPointer>
#include <QToolTip>

#include <algorithm>

namespace tesmar {
namespace {

std::vector<const ResponseTooltips*>& liveTooltips()
{
    static std::vector<const ResponseTooltips*> live;
    return live;
}

// A push button as QPushButton's own accessible interface presents it
// (name, role, press action, states); a design button's description is its
// response, worked out only when a screen reader reads it.
class ResponseButtonAccessible : public QAccessibleWidget {
public:
    ResponseButtonAccessible(QPushButton* button, const ResponseTooltips* tooltips)
        : QAccessibleWidget(button, QAccessible::Button), tooltips_(tooltips)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && tooltips_ && tooltips_->describes(widget()))
            return tooltips_->description(widget());
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            // The caption without its mnemonic marks, "&&" read as "&".
            text = button()->text();
            for (qsizetype i = text.indexOf(u'&'); i >= 0 && i < text.size(); i = text.indexOf(u'&', i + 1))
                text.remove(i, 1);
        }
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (button()->isDown()) state.pressed = true;
        if (button()->isDefault()) state.defaultButton = true;
        return state;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (!widget()->isEnabled()) return;
        if (action == pressAction()) button()->animateClick();
        else QAccessibleWidget::doAction(action);
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
    QPointer<const ResponseTooltips> tooltips_;
};

// Qt asks as a button is made, before it is added: every push button within
// the tooltips' form gets the interface, which asks them when read.
QAccessibleInterface* responseButtonFactory(const QString&, QObject* object)
{
    auto* button = qobject_cast<QPushButton*>(object);
    if (!button) return nullptr;
    for (const ResponseTooltips* tooltips : liveTooltips())
        if (auto* form = qobject_cast<const QWidget*>(tooltips->parent()); form && form->isAncestorOf(button))
            return new ResponseButtonAccessible(button, tooltips);
    return nullptr;
}

}  // namespace

QString responseTooltipText(const QImage& plot)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Light compression: 12 KB of text in about 2 ms; 0, the smallest file,
    // takes 10 ms, and 100 none, 250 KB.
    plot.save(&buffer, "PNG", 85);
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\">")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(qRound(plot.deviceIndependentSize().width()))
        .arg(qRound(plot.deviceIndependentSize().height()));
}

ResponseTooltips::ResponseTooltips(const FormPort& form, QObject* parent) : QObject(parent), form_(form)
{
    static const bool installed = [] {
        QAccessible::installFactory(responseButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
    liveTooltips().push_back(this);
}

ResponseTooltips::~ResponseTooltips()
{
    auto& live = liveTooltips();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void ResponseTooltips::add(QPushButton* widget, const Section& section, const SectionButton& button)
{
    entries_.push_back({widget, &section, &button});
    widget->installEventFilter(this);
}

const ResponseTooltips::Entry* ResponseTooltips::find(const QObject* widget) const
{
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [widget](const Entry& e) { return e.widget == widget; });
    return entry == entries_.end() ? nullptr : &*entry;
}

QString ResponseTooltips::description(const QObject* widget) const
{
    const Entry* entry = find(widget);
    if (!entry) return {};
    const ResponseConditions conditions = responseConditions(readInputs(form_));
    return qstr(responseDescription(*entry->section, *entry->button, conditions));
}

bool ResponseTooltips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return false;
    const Entry* entry = find(watched);
    if (!entry) return false;
    const ResponseConditions conditions = responseConditions(readInputs(form_));
    auto* widget = static_cast<QWidget*>(watched);
    // At the screen's own pixel density, so that a scaled screen shows it sharp.
    const QImage plot = responsePlotImage(*entry->section, *entry->button, conditions, widget->devicePixelRatioF());
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), responseTooltipText(plot), widget);
    return true;
}

}  // namespace tesmar
