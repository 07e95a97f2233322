#!/usr/bin/env python3
"""Drives the program as an assistive tool does, over AT-SPI.

    atspi_test.py PROGRAM

Run on a session bus of its own with an X display (see run_with_atspi.sh).
Starts PROGRAM, finds its boxes by the names a screen reader speaks, and
checks that a text set over the accessibility bus moves the other figures
as typing it does, that the Toggle action of Off Tax recalculates, that a
result box is read-only text that offers no editing, that the tax amount is
a label named "Tax amount" with the figure as its text, that the
banner's Press action opens the About window, that the Pay Chart's
pictures have names and a description that follows the marker, a value,
and that Print Preview opens its window. Exits 0 when every check holds.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# The figures the window shows after "1500" is typed into "Payment per
# WEEK" from the start-up texts (35 hours a week, 52 weeks, C locale).
TYPED_1500 = {
    "Payment per WEEK": "1500",
    "Payment per HOUR": "42.86",
    "Payment per DAY": "300.02",
    "Payment per MONTH": "6500.43",
    "Payment per YEAR": "78005.2",
    "Before Tax": "78,005.20",
    "After Tax": " 54,603.64",  # the after-tax figure keeps a leading blank
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message, file=sys.stderr)


def wait_for(predicate, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return None


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def find(app, name):
    """The control of that name; the label beside a box bears the same name."""
    found = pyatspi.findDescendant(
        app, lambda node: node is not None and node.name == name
        and node.getRole() != pyatspi.ROLE_LABEL)
    if found is None:
        raise LookupError("no node named " + repr(name))
    return found


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def expect_text(app, name, expected):
    node = find(app, name)
    shown = wait_for(lambda: text_of(node) == expected, seconds=5.0)
    check(shown, "%s shows %r, expected %r" % (name, text_of(node), expected))


def find_label(app, name):
    found = pyatspi.findDescendant(
        app, lambda node: node is not None and node.name == name
        and node.getRole() == pyatspi.ROLE_LABEL)
    if found is None:
        raise LookupError("no label named " + repr(name))
    return found


def named_action(node, wanted):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() == wanted:
            return action, index
    raise LookupError("%s offers no %s action" % (node.name, wanted))


def toggle_action(node):
    return named_action(node, "toggle")


def check_offers_no_editing(node):
    """A read-only box: the reader says read only, a voice tool's write fails."""
    states = node.getState()
    check(states.contains(pyatspi.STATE_READ_ONLY), "%s is not read-only" % node.name)
    check(not states.contains(pyatspi.STATE_EDITABLE), "%s says it is editable" % node.name)
    shown = text_of(node)
    try:
        written = node.queryEditableText().setTextContents("1")
    except NotImplementedError:
        written = False
    check(not written, "%s reports a write as done" % node.name)
    time.sleep(0.3)
    check(text_of(node) == shown,
          "%s took a write: %r, was %r" % (node.name, text_of(node), shown))


def menu_press(app, name):
    """The Press action of the menu item of that name, or None."""
    menu_item = pyatspi.findDescendant(
        app, lambda node: node is not None and node.name == name
        and node.getRole() == pyatspi.ROLE_MENU_ITEM)
    check(menu_item is not None, "no menu item " + name)
    if menu_item is None:
        return None
    action, index = named_action(menu_item, "press")
    return lambda: action.doAction(index)


def cell_names(app):
    table = find(app, "Comparison")
    return [table.getChildAtIndex(i).name for i in range(min(table.childCount, 12))]


def run(app):
    # A box set over the bus moves every other figure as typing does.
    weekly = find(app, "Payment per WEEK")
    weekly.queryEditableText().setTextContents("1500")
    for name, expected in TYPED_1500.items():
        expect_text(app, name, expected)

    # The tax amount: its name says what it is, its text is the figure.
    tax_amount = find_label(app, "Tax amount")
    check(text_of(tax_amount) == "(23,401.56)",
          "the tax amount reads %r, expected '(23,401.56)'" % text_of(tax_amount))

    # Off Tax recalculates once there is a saving to take off before tax.
    find(app, "Save per WEEK").queryEditableText().setTextContents("100")
    after_tax = text_of(find(app, "After Tax"))
    off_tax = find(app, "Off Tax")
    check(not off_tax.getState().contains(pyatspi.STATE_CHECKED), "Off Tax starts ticked")
    action, index = toggle_action(off_tax)
    action.doAction(index)
    check(wait_for(lambda: off_tax.getState().contains(pyatspi.STATE_CHECKED), seconds=5.0),
          "Toggle did not tick Off Tax")
    check(wait_for(lambda: text_of(find(app, "After Tax")) != after_tax, seconds=5.0),
          "Toggle on Off Tax left After Tax at %r" % after_tax)
    action.doAction(index)
    expect_text(app, "After Tax", after_tax)

    # The results are read-only and offer no editing.
    for name in ("Before Tax", "After Tax", "Payment per WEEK, AFTER SAVING"):
        check_offers_no_editing(find(app, name))

    # The banner says "Click for the About window"; Press does so.
    banner = find_label(app, "Tallimo")
    check(banner.description == "Click for the About window",
          "the banner's description is %r" % banner.description)
    action, index = named_action(banner, "press")
    action.doAction(index)
    check(wait_for(lambda: pyatspi.findDescendant(
        app, lambda node: node is not None and node.name == "About Tallimo"), seconds=10.0),
          "Press on the banner opened no About window")

    # Compare Settings is a window of its own, as the main window is, and a
    # cell's name carries its row and column (1500 typed a week is 42.86 an
    # hour, which makes 1,500.10).
    press = menu_press(app, "Compare Settings")
    if press is None:
        return
    press()
    check(wait_for(lambda: any(
        window is not None and window.name == "Compare Settings"
        and window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG)
        for window in app), seconds=10.0),
          "the Compare window is no frame or dialog: %r" % [
              (window.name, window.getRoleName()) for window in app if window is not None])
    check(wait_for(lambda: pyatspi.findDescendant(
        app, lambda node: node is not None
        and node.name == "Payment per WEEK, This window: 1,500.10"), seconds=10.0),
          "no cell named by its row and column: %r" % cell_names(app))

    # The Pay Chart's pictures are named, each with its text as the
    # description, and the marker's move by a key changes it, which a screen
    # reader then reads out.
    press = menu_press(app, "Pay Chart")
    if press is None:
        return
    press()
    def picture(name):
        return pyatspi.findDescendant(
            app, lambda node: node is not None and node.name == name and node.getRole() != pyatspi.ROLE_LABEL)

    curve = wait_for(lambda: picture("What more pay brings"), seconds=10.0)
    split = picture("Where the pay goes")
    check(curve is not None and split is not None, "the Pay Chart's pictures are not on the bus")
    if curve is None or split is None:
        return
    check("Left: " in split.description, "the bar's description is %r" % split.description)
    before = curve.description
    check("At the marker:" in before, "the curve's description is %r" % before)
    # The marker is the picture's value, as a slider's: a tool sets it, and
    # the description says the figures at the new place.
    value = curve.queryValue()
    check(value.maximumValue >= 2 * value.currentValue > 0,
          "the marker's value %r of at most %r" % (value.currentValue, value.maximumValue))
    value.currentValue = value.currentValue + 1000
    check(wait_for(lambda: curve.description != before, seconds=5.0),
          "setting the marker left the curve's description at %r" % before)

    # Print Preview comes from the print module beside the window module,
    # which the program loads now: the preview is a window of the program,
    # not a message that printing is not available. (Last, as it stays open.)
    press = menu_press(app, "Print Preview\u2026")
    if press is None:
        return
    # The preview is modal: the program answers the press once it closes,
    # and meanwhile shows it. The call waits a second for the answer.
    Atspi.set_timeout(1000, -1)
    try:
        press()
    except GLib.GError:
        pass

    def windows():
        return [(window.name, window.getRole()) for window in app if window is not None]

    check(wait_for(lambda: ("Print Preview", pyatspi.ROLE_DIALOG) in windows(), seconds=10.0),
          "Print Preview showed no preview: %r" % windows())

def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(lambda: find_application("tallimo"))
        if app is None:
            print("FAILED: the program never appeared on the accessibility bus", file=sys.stderr)
            return 1
        # The window is on the bus once its boxes are.
        if not wait_for(lambda: pyatspi.findDescendant(
                app, lambda node: node is not None and node.name == "Before Tax"
                and node.getRole() != pyatspi.ROLE_LABEL)):
            print("FAILED: the main window never appeared on the bus", file=sys.stderr)
            return 1
        run(app)
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
    if failures:
        return 1
    print("AT-SPI checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
