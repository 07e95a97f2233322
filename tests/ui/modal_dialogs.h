#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Acting on Qt's own modal dialogs from inside their event loops, as a user
// at the screen would.
namespace tallimo::test {

// Runs step on the next modal dialog that opens (other than skip), from
// inside its event loop, as a user at the screen would act on it.
inline void onNextModal(std::function<void(QWidget*)> step, QWidget* skip = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step = std::move(step), skip] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == skip || !modal->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(modal));
        step(modal);
    });
    timer->start();
}

// Closes whatever dialog is still open after a while, so that a failing
// step fails the test instead of leaving it waiting for a user.
class DialogWatchdog {
public:
    DialogWatchdog() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "dialog left open: " << dialog->windowTitle().toStdString();
                dialog->reject();
            }
        });
        timer_.start(10000);
    }

private:
    QTimer timer_;
};

template <typename T>
T* dialogAs(QWidget* modal) {
    auto* dialog = qobject_cast<T*>(modal);
    EXPECT_NE(dialog, nullptr) << "a " << modal->metaObject()->className();
    return dialog;
}

inline QLineEdit* fileNameBox(QWidget* dialog) {
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(box, nullptr);
    return box;
}

// Types a name into the dialog's name box and presses its Open or Save button.
inline void typeFileName(QWidget* dialog, const QString& path) {
    QLineEdit* box = fileNameBox(dialog);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, path);
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    QPushButton* accept = buttons->button(QDialogButtonBox::Open);
    if (accept == nullptr) {
        accept = buttons->button(QDialogButtonBox::Save);
    }
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

} // namespace tallimo::test
