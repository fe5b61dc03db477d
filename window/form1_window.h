// The top-level window that shows Form1: the window itself wherever every
// control fits, with scroll bars where the client area is too small for them.
#pragma once

#include <QScrollArea>

namespace tesmar {

class Form1;

class Form1Window : public QScrollArea {
public:
    Form1Window();

    Form1& form() const;
};

}  // namespace tesmar
