#include "ui/about/about_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStringList>
#include <QTextEdit>
#include <QTextOption>
#include <QWindow>

#include "ui/about/about_text.h"
#include "ui/about/about_tr.h"
#include "ui/widgets/app_font.h"
#include "ui/texts/maker_notice.h"
#include "ui/widgets/object_names.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/twips.h"
#include "ui/widgets/window_system.h"

namespace tallimo {

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 320;
// The text's place and size, rounded to whole pixels like every control.
constexpr TwipRect kTextPlace = {120, 3025, 2020, 1360};

const QColor kWindowColour(255, 0, 0);
const QColor kTextBackground(202, 200, 171);
const QColor kTextForeground(108, 115, 84);

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return AboutDrag::kLeftButton;
    case Qt::RightButton:
        return AboutDrag::kRightButton;
    case Qt::MiddleButton:
        return AboutDrag::kMiddleButton;
    default:
        return 0;
    }
}

int buttonsCode(Qt::MouseButtons buttons)
{
    int code = 0;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons.testFlag(button)) {
            code += buttonCode(button);
        }
    }
    return code;
}

float toTwips(qreal pixels)
{
    return static_cast<float>(pixels * kTwipsPerPixel);
}

// Where the pointer is on the window, to the device pixel. On a scaled
// screen a device pixel is a fraction of a pixel of the layout; Qt rounds a
// widget's event position to whole layout pixels but keeps the fraction in
// the window's own position, which for this top-level window is the same
// point. The close zone and the drag count in twips, finer than either.
QPointF pointerOnWindow(const QMouseEvent* event)
{
    return event->scenePosition();
}

// The text: read-only lines on the picture's panel. Its colours and text come
// with each activation.
QTextEdit* createText(QWidget* window)
{
    auto* text = new AboutText(window);
    text->setObjectName(QString::fromLatin1(ObjectNames::kAboutText));
    text->setGeometry(toPixels(kTextPlace));
    text->setFrameShape(QFrame::NoFrame);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setAcceptRichText(false);
    text->setReadOnly(true);
    // Selectable by mouse (and Ctrl+A, Ctrl+C), but not by the cursor keys:
    // those would need a text cursor, and a zero-wide one still covers a
    // device pixel on a screen scaled by a fraction.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setCursorWidth(0);
    text->setFocusPolicy(Qt::StrongFocus);
    text->setPlainText(QStringLiteral("Text1"));
    // Every line stands right, whatever text the activation puts in.
    QTextOption option = text->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    text->document()->setDefaultTextOption(option);
    return text;
}

// A screen reader takes the About window for a dialog; a plain widget would
// be a filler.
QAccessibleInterface* aboutAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(AboutWindow::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    }
    return nullptr;
}

} // namespace

QPointer<AboutWindow> AboutWindow::openWindow_;

AboutWindow* AboutWindow::showAbout()
{
    if (openWindow_ == nullptr) {
        openWindow_ = new AboutWindow;
        // Where the compositor places the windows, it centres this one.
        if (WindowSystem::programPlacesWindows()) {
            QRect frame(QPoint(0, 0), openWindow_->size());
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                frame.moveCenter(screen->availableGeometry().center());
            }
            openWindow_->move(frame.topLeft());
        }
    }
    openWindow_->show();
    openWindow_->raise();
    openWindow_->activateWindow();
    return openWindow_;
}

AboutWindow* AboutWindow::instance()
{
    return openWindow_;
}

QString AboutWindow::aboutText()
{
    const QStringList lines{
        QStringLiteral("Tallimo v" TALLIMO_VERSION), AboutTr::tr("- FREEWARE -"), QString(),
        makerWebAddress(),              makerEmailAddress(),            makerNotice(),
    };
    return lines.join(QStringLiteral("\r\n"));
}

AboutWindow::AboutWindow()
    : background_(aboutBackgroundPath())
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Setting the Tool flag cleared this: without it the program would end
    // when the main window closes while this window is still open.
    setAttribute(Qt::WA_QuitOnClose);
    // Never shown on the window, but window lists, task switchers and
    // screen readers name the window by it.
    setWindowTitle(AboutTr::tr("About Tallimo"));
    setWindowIcon(programIcon());
    setFixedSize(kWidth, kHeight);

    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, kWindowColour);
    setPalette(windowPalette);
    setAutoFillBackground(true);

    setFont(AppFont::tahoma(AppFont::kWindowPoints, true));

    text_ = createText(this);
    text_->setFocus();

    static const bool accessibleAsDialog = [] {
        QAccessible::installFactory(aboutAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsDialog);
    setAccessibleName(windowTitle());
    text_->setAccessibleName(AboutTr::tr("About"));
    // Without a mouse, Escape closes the window as the close mark does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

AboutWindow::~AboutWindow()
{
    if (openWindow_ == this) {
        openWindow_ = nullptr;
    }
}

bool AboutWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        activate();
    }
    return QWidget::event(event);
}

void AboutWindow::activate()
{
    QPalette textPalette = text_->palette();
    textPalette.setColor(QPalette::Base, kTextBackground);
    textPalette.setColor(QPalette::Text, kTextForeground);
    text_->setPalette(textPalette);

    text_->setPlainText(aboutText());
}

void AboutWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, background_.forScreen(devicePixelRatioF()));
}

void AboutWindow::mousePressEvent(QMouseEvent* event)
{
    const int button = buttonCode(event->button());
    if (button == 0) {
        return;
    }
    const QPointF at = pointerOnWindow(event);
    const AboutDrag::PressOutcome outcome =
        drag_.press(button, toTwips(at.x()), toTwips(at.y()), toTwips(x()), toTwips(y()));
    if (outcome == AboutDrag::PressOutcome::Close) {
        close();
        return;
    }
    // Where the program cannot move its windows, a left press hands the
    // drag to the compositor, which moves the window with the pointer until
    // the button goes up. A compositor may decline: the window stays put.
    if (button == AboutDrag::kLeftButton && !WindowSystem::programPlacesWindows() &&
        windowHandle() != nullptr) {
        windowHandle()->startSystemMove();
    }
}

void AboutWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!WindowSystem::programPlacesWindows()) {
        return; // the compositor moves the window, or it stays put
    }
    const QPointF at = pointerOnWindow(event);
    const auto target = drag_.move(buttonsCode(event->buttons()), toTwips(at.x()), toTwips(at.y()));
    if (!target) {
        return;
    }
    move(twipsToPixels(target->left), twipsToPixels(target->top));
    drag_.moved(toTwips(x()), toTwips(y()));
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    // A closed window waits for its deletion; the next Show opens a new one.
    if (openWindow_ == this) {
        openWindow_ = nullptr;
    }
    QWidget::closeEvent(event);
}

} // namespace tallimo
