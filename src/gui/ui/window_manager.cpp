#include "gui/ui/window_manager.h"

#include "gui/ui/desktop.h"
#include "gui/ui/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <string>

namespace gui::ui {

namespace {

bool isSlot(int slot)
{
    return slot > 0 && slot < core::state::kWindowSlots;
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

// A window is destroyed from the outside in: its own destructor runs first, then its controls
// are destroyed, and a control that loses the focus or its items on the way still emits its
// signals (a text box holding the focus emits editingFinished), which would call into a window
// that is no longer whole. So before a window goes, it and everything in it are silenced: no
// signal reaches a window once its destruction has begun.
void silenceForTeardown(QObject *window)
{
    window->blockSignals(true);
    for (QObject *child : window->findChildren<QObject *>())
        child->blockSignals(true);
}

}  // namespace

WindowManager::WindowManager(core::state::AppState &state, Folders folders,
                             WindowClock::Mode clockMode)
    : m_state(state), m_folders(std::move(folders)), m_clock(clockMode),
      m_endProgram([] { QCoreApplication::exit(0); })
{}

WindowManager::~WindowManager()
{
    // Windows go before the clock their timers run on; every window is silenced before any
    // goes, since one window's end may move the focus into another.
    for (const Entry &entry : std::as_const(m_forms)) {
        if (entry.window)
            silenceForTeardown(entry.window);
    }
    for (const QPointer<QWidget> &window : std::as_const(m_closing)) {
        if (window)
            silenceForTeardown(window);
    }
    for (const Entry &entry : std::as_const(m_forms))
        delete entry.window.data();
    for (const QPointer<QWidget> &window : std::as_const(m_closing))
        delete window.data();
}

bool WindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete)
        silenceForTeardown(watched);
    return QObject::eventFilter(watched, event);
}

void WindowManager::registerForm(const FormDescription &description, Factory factory)
{
    m_forms.insert(description.name, Entry{description, std::move(factory), {}});
}

bool WindowManager::isRegistered(const QString &formName) const
{
    return m_forms.contains(formName);
}

QWidget *WindowManager::form(const QString &formName)
{
    const auto entry = m_forms.find(formName);
    if (entry == m_forms.end())
        return nullptr;
    if (!entry->window) {
        QWidget *window = entry->factory();
        window->setObjectName(formName);
        entry->window = window;
    }
    return entry->window;
}

QWidget *WindowManager::loadedForm(const QString &formName) const
{
    const auto entry = m_forms.constFind(formName);
    return entry == m_forms.constEnd() ? nullptr : entry->window.data();
}

QWidget *WindowManager::showForm(const QString &formName)
{
    QWidget *window = form(formName);
    if (!window)
        return nullptr;
    const FormDescription &description = m_forms.constFind(formName)->description;
    if (isSlot(description.shownSlot))
        m_state.windowShown[static_cast<std::size_t>(description.shownSlot)] = 1;
    showAt(window, description.positionSlot);
    return window;
}

void WindowManager::storeFormPosition(const QString &formName)
{
    const auto entry = m_forms.constFind(formName);
    if (entry != m_forms.constEnd() && entry->window)
        storePosition(entry->window, entry->description.positionSlot);
}

void WindowManager::closeForm(const QString &formName)
{
    const auto entry = m_forms.find(formName);
    if (entry == m_forms.end() || !entry->window)
        return;
    QPointer<QWidget> window = entry->window;
    entry->window = nullptr;
    window->hide();
    // Deleted once control is back in the event loop: the window may be closing itself from
    // one of its own button handlers. Until then it works as ever; it is silenced as the
    // deletion arrives.
    window->installEventFilter(this);
    window->deleteLater();
    m_closing.removeIf([](const QPointer<QWidget> &closed) { return closed.isNull(); });
    m_closing.append(window);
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

bool WindowManager::showReturnWindow()
{
    for (const Entry &entry : std::as_const(m_forms)) {
        if (entry.description.returnNumber != 0 &&
            entry.description.returnNumber == m_state.returnWindow)
            return showForm(entry.description.name) != nullptr;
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

}  // namespace gui::ui
