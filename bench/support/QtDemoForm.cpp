// SPDX-License-Identifier: MIT
// The demo's form written directly with Qt widgets: the same 29 widgets as demo/uWydemo.dfm,
// with the same texts and geometry, the same font and the same disabled page control. It
// ends once its window has been painted, as the platform's programs do under
// VCL_QUIT_AFTER_FIRST_PAINT. With --calendar the form also shows one QCalendarWidget where
// the demo's create button places its calendar, with the controls as that button leaves them:
// the page control enabled, every option checked, the create button disabled and the destroy
// button enabled. DemoStartBench starts it beside pwyDemo and the demo with its calendar.
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class TWindow : public QWidget {
public:
    bool Painted = false;

protected:
    void paintEvent(QPaintEvent*) override { Painted = true; }
};

template <class W>
W* Place(W* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

QToolButton* SpeedButton(QWidget* parent, int left, int top, int width, const char* hint) {
    auto* b = Place(new QToolButton(parent), left, top, width, 25);
    b->setAutoRaise(true);
    b->setToolTip(QString::fromUtf8(hint));
    return b;
}

void BuildDemoForm(QWidget& form, bool withCalendar) {
    SpeedButton(&form, 24, 264, 25, "Create Calendar")->setEnabled(!withCalendar);
    SpeedButton(&form, 56, 264, 25, "Destroy Calendar")->setEnabled(withCalendar);
    auto* bevel = Place(new QFrame(&form), 28, 20, 209, 213);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    auto* pages = Place(new QTabWidget(&form), 264, 24, 385, 269);
    pages->setEnabled(withCalendar);

    auto* colors = new QWidget;
    pages->addTab(colors, "Color settings");
    auto* label4 = Place(new QLabel("&Caption during Yearview", colors), 24, 16, 115, 13);
    auto* caption = Place(new QLineEdit("Select month", colors), 168, 16, 161, 21);
    label4->setBuddy(caption);
    auto* group1 = Place(new QGroupBox("Color attributes", colors), 16, 48, 345, 137);
    auto* label1 = Place(new QLabel("&Element:", group1), 16, 24, 41, 13);
    Place(new QLabel("Example:", group1), 16, 48, 43, 13);
    auto* items = Place(new QComboBox(group1), 96, 16, 217, 21);
    items->addItems({"Hintergrund", "Standardtext", "Titel Hintergrund", "Titel Text",
                     "Hintergrund des Monats", "Tage des angrenzenden Monats",
                     "Heutiger Tag Hintergrund", QString::fromUtf8("Rahmen f\u00fcr heutigen Tag"),
                     "Auswahl Hintergrund", "Auswahl Rahmen Hintergrund", "Auswahl Text",
                     "Fly by "});
    label1->setBuddy(items);
    auto* sample = Place(new QFrame(group1), 96, 44, 217, 37);
    sample->setFrameStyle(QFrame::Box | QFrame::Plain);
    SpeedButton(sample, 176, 0, 33, "Farbe ausw\u00e4hlen...");

    auto* options = new QWidget;
    pages->addTab(options, "Settings");
    auto* group2 = Place(new QGroupBox(" Style ", options), 8, 8, 353, 45);
    Place(new QRadioButton("&Month view", group2), 16, 16, 97, 17)->setChecked(true);
    Place(new QRadioButton("&Year view", group2), 188, 16, 97, 17);
    auto* group3 = Place(new QGroupBox(" Optionen ", options), 8, 56, 353, 149);
    const struct {
        const char* text;
        int left, top, width;
    } checks[] = {
        {"Show &Trailing days", 16, 24, 117},         {"Show horizontal &lines", 16, 44, 125},
        {"Paint border of &cells", 16, 64, 113},      {"Show &weeknumbers", 16, 84, 117},
        {"Show &navigator buttons", 16, 104, 141},    {"Show &frame", 192, 20, 97},
        {"&Handle Trailing day click", 192, 40, 141}, {"&Allow change of viewstyle", 192, 60, 145},
        {"show whole &titleline", 192, 80, 117},      {"Show &Focusrect", 192, 100, 97}};
    for (const auto& c : checks)
        Place(new QCheckBox(c.text, group3), c.left, c.top, c.width, 17)->setChecked(withCalendar);
    if (withCalendar) Place(new QCalendarWidget(&form), 50, 50, 160, 150);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The demo form's font: "MS Sans Serif", 11 pixels, replaced as the platform replaces it.
    QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans Condensed", "DejaVu Sans"});
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    QApplication::setFont(font);

    TWindow window;
    window.setWindowTitle("Wyntra Calendar demo");
    window.move(227, 229);
    window.resize(696, 354);
    BuildDemoForm(window, argc > 1 && std::strcmp(argv[1], "--calendar") == 0);
    window.show();
    while (!window.Painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::_Exit(0);
}
