#include "ui/window_manager.h"

#include "ui/desktop.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <string>

namespace ui {

namespace {

struct ReturnTarget
{
    int returnWindow;
    const char *formName;
    int positionSlot;
};

constexpr ReturnTarget kReturnTargets[] = {
    {1, "Form1", 1},
    {2, "Form2", 2},
    {4, "Form4", 5},
    {6, "Form6", 7},
};

bool isSlot(int slot)
{
    return slot > 0 && slot < state::kWindowSlots;
}

// The stored text of a position slot as a number of twips; nothing for an empty or bad text.
bool slotTwips(const std::string &text, int &twips)
{
    if (text.empty())
        return false;
    try {
        twips = std::stoi(text);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

WindowManager::WindowManager(state::AppState &state, Folders folders, WindowClock::Mode clockMode)
    : m_state(state), m_folders(std::move(folders)), m_clock(clockMode),
      m_endProgram([] { QCoreApplication::exit(0); })
{}

WindowManager::~WindowManager()
{
    // Windows go before the clock their timers run on.
    for (const QPointer<QWidget> &window : std::as_const(m_windows))
        delete window.data();
    for (const QPointer<QWidget> &window : std::as_const(m_closing))
        delete window.data();
}

void WindowManager::registerForm(const QString &formName, Factory factory)
{
    m_factories.insert(formName, std::move(factory));
}

bool WindowManager::isRegistered(const QString &formName) const
{
    return m_factories.contains(formName);
}

QWidget *WindowManager::form(const QString &formName)
{
    if (QWidget *window = loadedForm(formName))
        return window;
    const auto factory = m_factories.constFind(formName);
    if (factory == m_factories.constEnd())
        return nullptr;
    QWidget *window = (*factory)(*this);
    window->setObjectName(formName);
    m_windows.insert(formName, window);
    return window;
}

QWidget *WindowManager::loadedForm(const QString &formName) const
{
    const auto window = m_windows.constFind(formName);
    return window == m_windows.constEnd() ? nullptr : window->data();
}

void WindowManager::storePosition(const QWidget *window, int slot)
{
    if (!isSlot(slot))
        return;
    const auto index = static_cast<std::size_t>(slot);
    m_state.windowTop[index] = std::to_string(toTwips(window->y()));
    m_state.windowLeft[index] = std::to_string(toTwips(window->x()));
}

void WindowManager::placeAt(QWidget *window, int slot)
{
    int top = 0;
    int left = 0;
    if (isSlot(slot)) {
        const auto index = static_cast<std::size_t>(slot);
        if (slotTwips(m_state.windowTop[index], top) &&
            slotTwips(m_state.windowLeft[index], left)) {
            window->move(toPixels(left), toPixels(top));
            return;
        }
    }
    if (!window->property("zalenPlaced").toBool()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    }
}

void WindowManager::showAt(QWidget *window, int slot)
{
    placeAt(window, slot);
    window->setProperty("zalenPlaced", true);
    window->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();  // the offscreen platform of the tests has no stacking to change
    window->activateWindow();
}

QWidget *WindowManager::showForm(const QString &formName, int positionSlot, int shownSlot)
{
    QWidget *window = form(formName);
    if (!window)
        return nullptr;
    if (isSlot(shownSlot))
        m_state.windowShown[static_cast<std::size_t>(shownSlot)] = 1;
    showAt(window, positionSlot);
    return window;
}

void WindowManager::closeForm(const QString &formName)
{
    QPointer<QWidget> window = m_windows.take(formName);
    if (!window)
        return;
    window->hide();
    // Deleted once control is back in the event loop: the window may be closing itself from
    // one of its own button handlers.
    window->deleteLater();
    m_closing.removeIf([](const QPointer<QWidget> &closed) { return closed.isNull(); });
    m_closing.append(window);
}

bool WindowManager::showReturnWindow()
{
    for (const ReturnTarget &target : kReturnTargets) {
        if (target.returnWindow == m_state.returnWindow)
            return showForm(target.formName, target.positionSlot) != nullptr;
    }
    return false;
}

void WindowManager::endProgram()
{
    clearClipboard();
    m_endProgram();
}

void WindowManager::setEndProgramAction(std::function<void()> action)
{
    m_endProgram = std::move(action);
}

}  // namespace ui
