"""What the real-window tests that go through AT-SPI share: waiting, finding an accessible by name
and role, reading the visible windows, pressing."""
import time

import pyatspi


def wait_for(condition, what, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def find(node, name, role):
    """The first accessible below `node` with that name and role (pyatspi.ROLE_...), depth first.
    Roles are compared as AT-SPI's numbers: their English names differ between versions."""
    try:
        if node.name == name and node.getRole() == role:
            return node
        for child in node:
            found = find(child, name, role)
            if found is not None:
                return found
    except Exception:  # an accessible that went away meanwhile
        pass
    return None


def visible_windows(app):
    """The names of the application's visible windows; a window that goes away while they are
    read (a screen closed as the next opens) is not among them."""
    names = []
    for window in app:
        try:
            if window is not None and window.getState().contains(pyatspi.STATE_VISIBLE):
                names.append(window.name)
        except Exception:  # gone meanwhile
            pass
    return sorted(names)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
