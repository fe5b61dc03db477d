// The floor that start-up and memory are measured against: what the toolkit
// itself costs for a window of Form1's size and title with one button.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(1272, 766);
    QPushButton button(QStringLiteral("Quit"), &window);
    button.setGeometry(336, 96, 73, 25);
    window.show();
    return app.exec();
}
