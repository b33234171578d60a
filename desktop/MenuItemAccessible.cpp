// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/MenuItemAccessible.h"

#include <QAction>
#include <QMenu>

namespace quindle {

// Presents one QAction to assistive technology as an item of the menu it stands in. Factory makes
// one for an action with a status tip, and each answer is then read afresh from the action or from
// the menu Menu() finds, so a changed caption or check mark needs no notice here. The QPointer
// turns null when the action is destroyed, and isValid() is false from then on. The methods that
// use the action or its menu do not test for null themselves: they count on isValid() holding.
MenuItemAccessible::MenuItemAccessible(QAction* action) : action_(action) {}

// The null test comes first because Menu() reads through action_.
bool MenuItemAccessible::isValid() const {
    return !action_.isNull() && Menu() != nullptr;
}

QObject* MenuItemAccessible::object() const {
    return action_;
}

QWindow* MenuItemAccessible::window() const {
    return Menu()->windowHandle();
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(Menu());
}

QAccessibleInterface* MenuItemAccessible::child(int) const {
    return nullptr;
}

int MenuItemAccessible::childCount() const {
    return 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* MenuItemAccessible::childAt(int, int) const {
    return nullptr;
}

// The caption without the mark of its mnemonic, which Accelerator gives as Alt and the letter.
QString MenuItemAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return QString(action_->text()).remove('&');
        case QAccessible::Description:
            return action_->statusTip();
        case QAccessible::Accelerator: {
            // "E&xit" has its mark at 1, so the letter at 2 gives Alt+X. A caption with no mark,
            // or with one as its last character, gives an empty string.
            const QString caption = action_->text();
            const qsizetype mark = caption.indexOf('&');
            return mark >= 0 && mark + 1 < caption.size()
                       ? QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) +
                             caption.at(mark + 1).toUpper()
                       : QString();
        }
        default:
            return {};
    }
}

void MenuItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuItemAccessible::rect() const {
    QMenu* menu = Menu();
    const QRect place = menu->actionGeometry(action_);
    // actionGeometry is relative to the menu, while a screen reader wants screen coordinates; only
    // the corner needs mapping, as the size stays the same.
    return {menu->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role MenuItemAccessible::role() const {
    return QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State state;
    QMenu* menu = Menu();
    // An action stays visible by its own account while its menu is closed, so both are asked.
    state.invisible = !action_->isVisible() || !menu->isVisible();
    state.disabled = !action_->isEnabled();
    state.focusable = true;
    // The menu's highlighted item counts as focused, since an action is no widget and cannot take
    // the focus itself.
    state.focused = menu->activeAction() == action_;
    state.hotTracked = state.focused;
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters: the action interface is the second base, at another address than the
    // object's start, and a void pointer carries no type to correct it by.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
    // doAction checks against this same list, so a checkable item answers to toggle and ignores
    // press.
    return {action_->isCheckable() ? toggleAction() : pressAction()};
}

// As a click on it: the menu closes, then the item runs.
void MenuItemAccessible::doAction(const QString& action) {
    // Tested before the menu is touched, so that an unknown action or a disabled item leaves it
    // open.
    if (actionNames().contains(action) && action_->isEnabled()) {
        Menu()->hide();
        action_->trigger();
    }
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

QMenu* MenuItemAccessible::Menu() const {
    // An action may also stand in other widgets, such as a toolbar; the first QMenu among them is
    // taken.
    for (QObject* shown : action_->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(shown)) {
            return menu;
        }
    }
    return nullptr;
}

QAccessibleInterface* MenuItemAccessible::Factory(const QString& className, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    // Null leaves the object to Qt's other factories, so an item without a status tip keeps Qt's
    // own interface. Qt takes ownership of the one returned.
    if (className == QLatin1String("QAction") && action != nullptr &&
        !action->statusTip().isEmpty()) {
        return new MenuItemAccessible(action);
    }
    return nullptr;
}

}  // namespace quindle
