#!/usr/bin/python3
"""Reads the program's windows through the accessibility bus, as a screen reader would, and
acts on them where no keyboard can be driven (a headless Wayland compositor).

One command a run; the answer is one JSON document on stdout. Exit status 2 when the program
is not (yet) on the bus or the named object is not there, so that the caller can wait and ask
again.

    lines                 the eight lines: text, focused, caret, selected text
    windows               the names of the program's showing windows
    active                the names of the program's active windows (the one with the keyboard)
    find ROLE NAME        the first showing object with that role and name: its extents
    press NAME            runs the first action of the showing object called NAME
    focus NAME            gives the showing object called NAME the keyboard focus
    insert TEXT           inserts TEXT at the caret of the focused line
    alerts                names, texts and extents of showing alerts
    text NAME             the name, description and text of the showing object called NAME
"""
import json
import sys

import pyatspi

APP_NAMES = ("tabrino", "Tabrino")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name in APP_NAMES:
            return app
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    try:
        children = list(node)
    except Exception:  # an object that went away while it was read
        return
    for child in children:
        yield from walk(child, depth + 1)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def active(node):
    try:
        return node.getState().contains(pyatspi.STATE_ACTIVE)
    except Exception:
        return False


def find(app, name, role=None):
    for node in walk(app):
        try:
            if node.name == name and showing(node) and (role is None or node.getRoleName() == role):
                return node
        except Exception:
            continue
    return None


def line_state(node):
    text = node.queryText()
    selected = ""
    if text.getNSelections() > 0:
        start, end = text.getSelection(0)
        selected = text.getText(start, end)
    return {
        "text": text.getText(0, -1),
        "focused": node.getState().contains(pyatspi.STATE_FOCUSED),
        "caret": text.caretOffset,
        "selected": selected,
        "showing": showing(node),
    }


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return {"x": box.x, "y": box.y, "width": box.width, "height": box.height}


def main(argv):
    app = application()
    if app is None:
        print(json.dumps({"error": "the program is not on the accessibility bus"}))
        return 2
    command = argv[1] if len(argv) > 1 else ""
    if command == "lines":
        lines = {}
        for node in walk(app):
            try:
                if node.name.startswith("Line ") and node.getRoleName() == "text":
                    lines[node.name] = line_state(node)
            except Exception:
                continue
        if len(lines) != 8:
            print(json.dumps({"error": "found %d lines" % len(lines)}))
            return 2
        print(json.dumps(lines))
        return 0
    if command in ("windows", "active"):
        names = sorted(
            child.name
            for child in app
            if child is not None and showing(child) and child.name
            and (command == "windows" or active(child))
        )
        print(json.dumps(names))
        return 0
    if command == "alerts":
        alerts = []
        for node in walk(app):
            try:
                if node.getRoleName() == "alert" and showing(node):
                    alert = {"name": node.name, "description": node.description}
                    try:
                        alert.update(extents(node))
                    except Exception:  # an alert with no place on the screen
                        pass
                    alerts.append(alert)
            except Exception:
                continue
        print(json.dumps(alerts))
        return 0
    if command in ("find", "press", "focus", "text") and len(argv) > 2:
        role = argv[2] if command == "find" else None
        name = argv[3] if command == "find" and len(argv) > 3 else argv[2]
        node = find(app, name, role)
        if node is None:
            print(json.dumps({"error": "no showing object named %r" % name}))
            return 2
        if command == "find":
            print(json.dumps(extents(node)))
        elif command == "press":
            action = node.queryAction()
            print(json.dumps({"done": bool(action.doAction(0)), "action": action.getName(0)}))
        elif command == "focus":
            print(json.dumps({"done": bool(node.queryComponent().grabFocus())}))
        else:
            try:
                text = node.queryText().getText(0, -1)
            except NotImplementedError:
                text = ""
            print(json.dumps({"name": node.name, "description": node.description, "text": text}))
        return 0
    if command == "insert" and len(argv) > 2:
        for node in walk(app):
            try:
                if node.name.startswith("Line ") and node.getState().contains(pyatspi.STATE_FOCUSED):
                    caret = node.queryText().caretOffset
                    done = node.queryEditableText().insertText(caret, argv[2], len(argv[2]))
                    print(json.dumps({"done": bool(done), "line": node.name}))
                    return 0
            except Exception:
                continue
        print(json.dumps({"error": "no line has the focus"}))
        return 2
    print(json.dumps({"error": "unknown command"}))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
