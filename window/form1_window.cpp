#include "form1_window.h"

#include "form1.h"

namespace tesmar {

Form1Window::Form1Window()
{
    auto* form = new Form1;
    setWindowTitle(form->windowTitle());
    setFrameShape(QFrame::NoFrame);
    // Only the controls take the focus: Tab never stops on the scroll area.
    setFocusPolicy(Qt::NoFocus);
    // Form1 fills the client area whenever every control fits, and is never
    // made smaller than the controls' extent: below that the bars appear.
    setWidgetResizable(true);
    const QRect extent = form->childrenRect();
    form->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    const QSize start = form->size();
    QWidget* focus = form->focusWidget();
    setWidget(form);
    if (focus) focus->setFocus();
    resize(start);
}

Form1& Form1Window::form() const { return *static_cast<Form1*>(widget()); }

}  // namespace tesmar
