// SPDX-License-Identifier: MIT
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <QApplication>
#include <QColorDialog>
#include <QTest>
#include <QTimer>

#include "wyntra/vcl/controls/Dialogs.h"

#include "qt/QtColorDialog.h"
#include "qt/QtConvert.h"

using namespace vcl;

namespace {

// Answers the next colour chooser from inside its own loop. Should none show up, whatever
// chooser is open is cancelled later, so that a failing test cannot hang; the returned timer
// keeps that fallback alive for as long as the caller holds it.
[[nodiscard]] std::unique_ptr<QTimer> Answer(std::function<void(QColorDialog*)> answer) {
    QTimer::singleShot(0, [answer] {
        QColorDialog* dialog = qt::ExecutingColorDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        answer(dialog);
    });
    auto fallback = std::make_unique<QTimer>();
    fallback->setSingleShot(true);
    QObject::connect(fallback.get(), &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* open = qobject_cast<QColorDialog*>(w); open && open->isVisible())
                open->reject();
    });
    fallback->start(5000);
    return fallback;
}

TEST(ColorDialogTest, ConfirmingStoresTheChosenColour) {
    TColorDialog dialog(nullptr);
    EXPECT_EQ(dialog.Color(), clBlack);
    EXPECT_TRUE(dialog.Ctl3D());
    dialog.SetColor(RGB(0x12, 0x34, 0x56));
    QColor preset;
    Qt::WindowModality modality = Qt::NonModal;
    auto answered = Answer([&](QColorDialog* d) {
        preset = d->currentColor();
        modality = d->windowModality();
        d->setCurrentColor(QColor(255, 0, 0));
        d->accept();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(preset, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(dialog.Color(), clRed);
    EXPECT_EQ(qt::ExecutingColorDialog(), nullptr);
}

TEST(ColorDialogTest, AnythingButConfirmingChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(QColorDialog*)> close;
    };
    const Case cases[] = {
        {"cancel", [](QColorDialog* d) { d->reject(); }},
        {"escape", [](QColorDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"window closed", [](QColorDialog* d) { d->close(); }},
    };
    for (const Case& c : cases) {
        TColorDialog dialog(nullptr);
        dialog.SetColor(clBtnFace);  // a system colour: the chooser shows what it stands for
        QColor preset;
        auto answered = Answer([&](QColorDialog* d) {
            preset = d->currentColor();
            d->setCurrentColor(QColor(0, 0, 255));
            c.close(d);
        });
        EXPECT_FALSE(dialog.Execute()) << c.what;
        EXPECT_EQ(preset, qt::ToQColor(clBtnFace)) << c.what;
        EXPECT_EQ(dialog.Color(), clBtnFace) << c.what;
    }
}

}  // namespace
