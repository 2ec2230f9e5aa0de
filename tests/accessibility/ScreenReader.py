#!/usr/bin/python3
"""Reads Solvane's window as a screen reader does, through AT-SPI, and works it by the actions that AT-SPI offers.

    ScreenReader.py        with the window open on the session bus that the environment names

It walks every page and the dialogs, and prints one line for each fault: a control with a role that does not say
what it is, without a name or a state, more than one focused node, a text that says that it takes the focus, or an
action that does nothing. It exits with 1 when it found any.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

# What a user presses, toggles, expands or types into.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_COLOR_CHOOSER,
}
# Scroll bars are moved, not named: Qt gives them no name, and a screen reader says the page's position instead.
UNNAMED_CONTROLS = {pyatspi.ROLE_SCROLL_BAR}

faults = []
# The roles of the nodes that were shown, as the window announced them.
announced = []
# The window, once it is found.
window = []


def fault(text):
    if text not in faults:
        faults.append(text)
        print("FAULT: " + text, flush=True)


def pump():
    """Lets the events that the window sent arrive, and forgets what was read of the tree: Qt announces no new child
    when a dialog opens over the page."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    for app in window:
        app.clear_cache()


def eventually(condition, seconds=15):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:  # A node can vanish while it is read.
            value = None
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def has(node, state):
    return node.getState().contains(state)


def nodes(root, showing_only=True):
    """The node and those under it, in the order of the tree: with `showing_only`, those in the window's view."""
    found = []

    def visit(node):
        if node is None or (showing_only and not has(node, pyatspi.STATE_SHOWING)):
            return
        found.append(node)
        for child in node:
            visit(child)

    visit(root)
    return found


def find(root, role, name=None, showing_only=True):
    """The first node of the role and name; with `showing_only` false also one that is not in view."""
    return next((node for node in nodes(root, showing_only)
                 if node.getRole() == role and (name is None or node.name == name)), None)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(index) for index in range(action.nActions)]


def act(node, name="Press"):
    """Does the action, and says whether the node offered it."""
    names = actions(node)
    if name not in names:
        fault(f"{describe(node)} offers no {name} (only {names})")
        return False
    node.queryAction().doAction(names.index(name))
    return True


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def describe(node):
    return f"{node.getRoleName()} \"{node.name}\""


def focused(app):
    return [node for node in nodes(app, showing_only=False) if has(node, pyatspi.STATE_FOCUSED)]


def check_screen(where, root, app):
    """What every screen must say of its controls. Gives how many nodes it read."""
    read = nodes(root)
    for node in read:
        role = node.getRole()
        offered = [name for name in actions(node) if name in ("Press", "Toggle")]
        if role not in CONTROLS:
            if has(node, pyatspi.STATE_FOCUSABLE) or offered:
                fault(f"{where}: {describe(node)} takes the focus or offers {offered}, but its role says no control")
            continue
        if not node.name.strip() and role not in UNNAMED_CONTROLS:
            fault(f"{where}: a {node.getRoleName()} has no name")
        if role == pyatspi.ROLE_COMBO_BOX:
            value = text_of(node)
            if not value:
                fault(f"{where}: {describe(node)} tells no value")
            elif value == node.name:
                fault(f"{where}: {describe(node)} is named by its value, not by its label")
    many = focused(app)
    if len(many) > 1:
        fault(f"{where}: {len(many)} nodes are focused at once: {', '.join(describe(node) for node in many)}")
    return len(read)


def dialogs(app):
    return [node for node in nodes(app) if node.getRole() == pyatspi.ROLE_DIALOG]


def check_dialog(where, app):
    """One named, modal dialog, which holds the focus. Gives it, or None."""
    shown = eventually(lambda: dialogs(app))
    if not shown:
        fault(f"{where}: no dialog opened")
        return None
    if len(shown) > 1:
        fault(f"{where}: the dialog is {len(shown)} nodes: {', '.join(describe(node) for node in shown)}")
    dialog = shown[0]
    print(f"Read the dialog \"{dialog.name}\"", flush=True)
    if not dialog.name.strip():
        fault(f"{where}: the dialog has no name")
    if not has(dialog, pyatspi.STATE_MODAL):
        fault(f"{where}: the dialog does not say that it is modal")
    inside = nodes(dialog, showing_only=False)
    if not eventually(lambda: [node for node in focused(app) if node in inside], 5):
        fault(f"{where}: nothing in the dialog has the focus")
    check_screen(where, dialog, app)
    return dialog


def close_dialog(where, app, dialog, button):
    node = find(dialog, pyatspi.ROLE_PUSH_BUTTON, button)
    if node is None:
        fault(f"{where}: the dialog has no button \"{button}\"")
        return
    if act(node) and not eventually(lambda: not dialogs(app)):
        fault(f"{where}: Press on \"{button}\" leaves the dialog open")
    check_screen(f"{where}, closed", app, app)


def open_page(app, tab):
    if act(tab) and not eventually(lambda: has(tab, pyatspi.STATE_SELECTED)):
        fault(f"Press on the menu's {describe(tab)} does not select it")
    return eventually(lambda: find(app, pyatspi.ROLE_HEADING, tab.name), 5)


def menu_entries(app):
    menu = eventually(lambda: find(app, pyatspi.ROLE_PAGE_TAB_LIST))
    if menu is None:
        fault("the window has no menu of pages")
        return []
    entries = [node for node in nodes(menu) if node.getRole() in (pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PUSH_BUTTON)]
    for entry in entries:
        if entry.getRole() != pyatspi.ROLE_PAGE_TAB and entry.name in PAGES:
            fault(f"the menu's entry \"{entry.name}\" is a {entry.getRoleName()}, not a page tab")
    selected = [entry.name for entry in entries if has(entry, pyatspi.STATE_SELECTED)]
    if len(selected) != 1:
        fault(f"the menu says that {selected or 'none'} is selected")
    return [entry for entry in entries if entry.name in PAGES]


PAGES = ["Background", "Lock screen", "Bing", "Windows Spotlight", "Network", "About", "Donate"]


def choose(where, app, box, entry):
    """Opens the box and presses the entry, as a screen reader does."""
    if not act(box):
        return False
    choice = eventually(lambda: find(app, pyatspi.ROLE_LIST_ITEM, entry))
    if choice is None:
        fault(f"{where}: Press on {describe(box)} shows no entry \"{entry}\"")
        return False
    if not eventually(lambda: [node for node in nodes(app) if node.getRole() == pyatspi.ROLE_LIST_ITEM
                               and has(node, pyatspi.STATE_SELECTED)], 5):
        fault(f"{where}: no entry of the open list of {describe(box)} is selected")
    if not eventually(lambda: [node.getRole() for node in focused(app)] == [pyatspi.ROLE_LIST_ITEM], 5):
        fault(f"{where}: while {describe(box)} is open, the focused nodes are "
              f"{[describe(node) for node in focused(app)]}, not its entry")
    if not any(node.getRole() == pyatspi.ROLE_LIST for node in nodes(app)):
        fault(f"{where}: the open entries of {describe(box)} are in no list")
    act(choice)
    if not eventually(lambda: text_of(box) == entry, 10):
        fault(f"{where}: Press on the entry \"{entry}\" leaves {describe(box)} at \"{text_of(box)}\"")
        return False
    return True


def walk_background(app):
    box = eventually(lambda: find(app, pyatspi.ROLE_COMBO_BOX, "Personalize your background"))
    if box is None:
        fault("Background: the source's choice box is not named by its label \"Personalize your background\"")
        return
    if choose("Background", app, box, "Bing"):
        announced.clear()
        # The notice that the system chooses comes back with its source.
        choose("Background", app, box, "Leave it to the system")
        if not eventually(lambda: pyatspi.ROLE_ALERT in announced, 10):
            fault("Background: the notice about the system's pictures is shown without an alert being announced")
    check_screen("Background, with the system's pictures", app, app)

    # The overlay's page is reached through its card, which shows with a daily source, as the pause's menu does.
    if choose("Background", app, box, "Bing"):
        walk_pause(app)
        if open_overlay(app):
            print("Read the page \"Text overlay\"", flush=True)
            check_screen("Text overlay", app, app)
            stepped = step_up(app)
            # What a screen reader moved is the setting, not only what the control shows.
            if leave_overlay(app) and stepped and open_overlay(app):
                for (role, name), value in stepped.items():
                    kept = find(app, role, name, showing_only=False)
                    if kept is not None and kept.queryValue().currentValue != value:
                        fault(f"Text overlay: a screen reader moved {describe(kept)} to {value}, but the page opened "
                              f"again shows {kept.queryValue().currentValue}")
                leave_overlay(app)
        box = eventually(lambda: find(app, pyatspi.ROLE_COMBO_BOX, "Personalize your background"))
        if box is not None:
            choose("Background", app, box, "Leave it to the system")

    roaming = find(app, pyatspi.ROLE_CHECK_BOX, "Keep these settings in the roaming folder")
    if roaming is None:
        fault("Background: the roaming setting is no check box")
        return
    was = has(roaming, pyatspi.STATE_CHECKED)
    for toggle in range(2):
        expected = was if toggle else not was
        if act(roaming, "Toggle") and not eventually(lambda: has(roaming, pyatspi.STATE_CHECKED) == expected, 5):
            fault("Background: Toggle on the roaming setting does not change it")


def open_overlay(app):
    """Opens the page "Text overlay" through its card on the Background page, which shows with a daily source."""
    overlay = eventually(lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Show the description on the picture",
                                      showing_only=False))
    if overlay is None:
        fault("Background: the overlay's card is no button")
        return False
    if act(overlay) and not eventually(lambda: find(app, pyatspi.ROLE_HEADING, "Text overlay"), 10):
        fault("Background: Press on the overlay's card opens no page \"Text overlay\"")
        return False
    return True


def leave_overlay(app):
    back = find(app, pyatspi.ROLE_PUSH_BUTTON, "Back")
    if back is not None and act(back) and not eventually(lambda: find(app, pyatspi.ROLE_COMBO_BOX,
                                                                      "Personalize your background")):
        fault("Text overlay: Press on \"Back\" does not return to the Background page")
        return False
    return back is not None


# Sliders and number boxes of the overlay's page, each moved by Increase or by setting its value.
STEPPED = [(pyatspi.ROLE_SLIDER, "Size", "Increase"), (pyatspi.ROLE_SPIN_BUTTON, "Top", "Increase"),
           (pyatspi.ROLE_SLIDER, "Softness", "set"), (pyatspi.ROLE_SPIN_BUTTON, "Bottom", "set")]


def step_up(app):
    """Moves each of STEPPED up. Gives the value that each shows after it, by its role and name."""
    stepped = {}
    for role, name, how in STEPPED:
        node = find(app, role, name, showing_only=False)
        if node is None:
            fault(f"Text overlay: there is nothing named \"{name}\" to step")
            continue
        value = node.queryValue()
        before, least, greatest = value.currentValue, value.minimumValue, value.maximumValue
        if not least <= before <= greatest or least == greatest:
            fault(f"Text overlay: {describe(node)} tells {before} between {least} and {greatest}")
            continue
        if how == "set":
            value.currentValue = min(greatest, before + 1)
        elif not act(node, how):
            continue
        if not eventually(lambda: node.queryValue().currentValue > before, 5):
            fault(f"Text overlay: {how} leaves {describe(node)} at {before}")
            continue
        stepped[(role, name)] = node.queryValue().currentValue
    return stepped


def walk_pause(app):
    """The pause's menu, opened by its button "More": a menu of entries, each of which Press chooses."""
    more = eventually(lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "More", showing_only=False), 10)
    if more is None:
        fault("Background: the pause has no button \"More\"")
        return
    if not act(more):
        return
    entry = eventually(lambda: find(app, pyatspi.ROLE_MENU_ITEM), 10)
    if entry is None:
        fault("Background: Press on \"More\" shows no menu entry")
        return
    check_screen("Background, the pause's menu", app, app)
    if act(entry) and not eventually(lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Resume", showing_only=False), 10):
        fault(f"Background: Press on the pause's entry \"{entry.name}\" does not pause the changes")
        return
    if not eventually(lambda: find(app, pyatspi.ROLE_MENU_ITEM) is None, 5):
        fault("Background: the pause's menu stays open after Press on an entry")
    resume = find(app, pyatspi.ROLE_PUSH_BUTTON, "Resume", showing_only=False)
    if resume is not None and act(resume) and not eventually(
            lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Pause for 1 week", showing_only=False), 10):
        fault("Background: Press on \"Resume\" does not resume the changes")


def walk_about(app):
    reports = find(app, pyatspi.ROLE_PUSH_BUTTON, "Reports")
    if reports is None or not has(reports, pyatspi.STATE_EXPANDABLE):
        fault("About: the expander \"Reports\" is no button that says it expands")
    else:
        for _ in range(2):
            was = has(reports, pyatspi.STATE_EXPANDED)
            if act(reports) and not eventually(lambda: has(reports, pyatspi.STATE_EXPANDED) != was, 5):
                fault("About: Press on the expander \"Reports\" does not change its expanded state")

    def check_send(dialog):
        send = eventually(lambda: find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Send"))
        if send is not None and has(send, pyatspi.STATE_ENABLED):
            fault("Contact support: \"Send\" says that it is enabled before anything was written")

    walk_dialog(app, "Contact support", "Cancel", check_send)
    walk_dialog(app, "Troubleshooting", "Close")


def walk_dialog(app, name, closer, check=lambda dialog: None):
    """Opens the dialog that the About page's button of that name opens, checks it, and closes it by that button."""
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        fault(f"About: \"{name}\" is no button")
    elif act(button):
        dialog = check_dialog(name, app)
        if dialog is not None:
            check(dialog)
            close_dialog(name, app, dialog, closer)


def walk_viewer(app, tabs):
    """The viewer, from the Bing page: the newest picture has no next one."""
    browse = eventually(lambda: next((node for node in nodes(app) if node.getRole() == pyatspi.ROLE_LINK
                                      and node.name == "Browse more pictures" and has(node, pyatspi.STATE_ENABLED)),
                                     None), 30)
    if browse is None:
        fault("Bing: \"Browse more pictures\" is no link that can be pressed")
        return
    act(browse)
    next_picture = eventually(lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Next picture"), 30)
    if next_picture is None:
        fault("Press on \"Browse more pictures\" shows no viewer with a button \"Next picture\"")
        return
    if has(next_picture, pyatspi.STATE_ENABLED) or has(next_picture, pyatspi.STATE_SENSITIVE):
        fault("Viewer: \"Next picture\" says that it is enabled on the newest picture")
    print("Read the viewer", flush=True)
    check_screen("Viewer", app, app)
    bing = next((tab for tab in tabs if tab.name == "Bing"), None)
    back = find(app, pyatspi.ROLE_PUSH_BUTTON, "Back")
    if back is None:
        fault("Viewer: the title bar has no button \"Back\"")
    elif act(back) and not eventually(lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Next picture") is None):
        fault("Viewer: Press on \"Back\" leaves the viewer open")
    if bing is not None and not has(bing, pyatspi.STATE_SELECTED):
        fault("Viewer: after \"Back\" the menu does not say that the Bing page is selected")


def walk_back(app, tabs):
    """The title bar's Back returns to the page before."""
    back = find(app, pyatspi.ROLE_PUSH_BUTTON, "Back")
    if back is None:
        fault("About: the title bar has no button \"Back\"")
        return
    before = next((tab for tab in tabs if tab.name == "Network"), None)
    if act(back) and before is not None and not eventually(lambda: has(before, pyatspi.STATE_SELECTED)):
        fault("Press on \"Back\" does not return to the page before")


def hear_showing(event):
    if not event.detail1:
        return
    try:
        announced.append(event.source.getRole())
    except GLib.Error:  # Shown and gone again already.
        pass


def main():
    registry = pyatspi.Registry
    registry.registerEventListener(hear_showing, "object:state-changed:showing")
    app = eventually(lambda: next((each for each in registry.getDesktop(0) if each and each.name == "solvane"), None),
                     60)
    if app is None:
        print("FAULT: the window never appeared on the accessibility bus", flush=True)
        return 1
    window.append(app)
    tabs = eventually(lambda: menu_entries(app) if find(app, pyatspi.ROLE_HEADING) else None, 30) or []
    if len(tabs) != len(PAGES):
        fault(f"the menu reaches only {[tab.name for tab in tabs]} of {PAGES}")
    for tab in tabs:
        if open_page(app, tab) is None:
            fault(f"the page \"{tab.name}\" shows no heading of its name")
        print(f"Read the page \"{tab.name}\": {check_screen(tab.name, app, app)} nodes", flush=True)
        if tab.name == "Background":
            walk_background(app)
        if tab.name == "Bing":
            walk_viewer(app, tabs)
        if tab.name == "About":
            walk_about(app)
            walk_back(app, tabs)
    print(f"{len(faults)} faults", flush=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
