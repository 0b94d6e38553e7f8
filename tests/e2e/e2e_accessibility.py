#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader sees it: its accessible tree read over
AT-SPI with pyatspi, on a virtual display with a session bus of its own.

    e2e_accessibility.py <program> <output directory>

Run by e2e_accessibility.sh inside xvfb-run and dbus-run-session. Compares the
whole German tree with ../support/accessible_tree_de.txt (the window tests
read the same file through Qt), reads the names, roles and relations of
every control in Russian and the relations in German, the
figure's name and description before and after a recalculation and after a
failure, a value label's new name and its announcement, the error report as
an alert, the Tab order, and works the spin control, the check box and the
language through AT-SPI actions and the keyboard (xdotool). Writes the trees
it read to accessible-tree-de.txt and accessible-tree-ru.txt in the output
directory. Exit status 1 when a check failed.
"""
import os
import pathlib
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

PROGRAM, OUT = sys.argv[1], pathlib.Path(sys.argv[2])
# Deadlines are multiplied by it (the sanitizer build's is larger).
FACTOR = float(os.environ.get("RZ_TIME_FACTOR") or 1)
TITLE = "Rechtwinkliges Zuvazaz"

# The window's expected tree in German, shared with the window tests; it
# gives the controls' places too (which child of which is which component).
TREE_FILE = pathlib.Path(__file__).resolve().parent.parent / "support" / "accessible_tree_de.txt"


def read_tree(path):
    """The tree in `path` as nested dicts: component, role, name, keys,
    children, line (the file's first lines describe the format)."""
    root = {"children": []}
    open_ = [(-1, root)]
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.strip().startswith("#"):
            continue
        indent = len(line) - len(line.lstrip(" "))
        if indent % 2:
            raise ValueError(f"{path}:{number}: indentation not a multiple of two")
        fields = line[indent:].split(" |")
        if len(fields) < 3:
            raise ValueError(f"{path}:{number}: fewer than three fields")
        keys = {}
        for field in fields[3:]:
            key, equals, value = field.strip().partition("=")
            if not equals or not key:
                raise ValueError(f"{path}:{number}: a field after the name without key=")
            keys[key] = value
        node = {"component": fields[0].strip(), "role": fields[1].strip(),
                "name": fields[2].strip(), "keys": keys, "children": [], "line": number}
        depth = indent // 2
        while open_[-1][0] >= depth:
            open_.pop()
        if open_[-1][0] != depth - 1:
            raise ValueError(f"{path}:{number}: indented deeper than one level below its parent")
        open_[-1][1]["children"].append(node)
        open_.append((depth, node))
    if len(root["children"]) != 1:
        raise ValueError(f"{path}: not exactly one top object")
    return root["children"][0]


TREE = read_tree(TREE_FILE)

failures = 0


def fail(what):
    global failures
    failures += 1
    print(f"FAIL: {what}", flush=True)


def check(what, expected, actual):
    if expected == actual:
        print(f"ok:   {what} = {actual!r}", flush=True)
    else:
        fail(f"{what}: expected {expected!r}, got {actual!r}")


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, timeout=5.0):
    """The first true value of condition() within timeout seconds, else None."""
    end = time.monotonic() + timeout * FACTOR
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(0.02)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


class Events:
    """The AT-SPI events of some kinds, as (type, source, detail text)."""

    def __init__(self, *kinds):
        self.seen = []
        self.listener = Atspi.EventListener.new(self._record)
        for kind in kinds:
            self.listener.register(kind)

    def _record(self, event):
        data = event.any_data if isinstance(event.any_data, (str, int, float)) else None
        self.seen.append((event.type, event.source, data))

    def clear(self):
        pump()
        self.seen.clear()

    def find(self, kind, source=None, timeout=5.0, role_name=None):
        """The first event of `kind` from `source` (any when None) whose
        source has the role `role_name` (any when None)."""
        def match():
            for seen in self.seen:
                if (seen[0].startswith(kind) and (source is None or same(seen[1], source))
                        and (role_name is None or role(seen[1]) == role_name)):
                    return seen
            return None
        return wait_for(match, timeout)


def same(a, b):
    return a is not None and b is not None and a.path == b.path


def role(acc):
    return acc.getRoleName()


def relations(acc):
    """{relation nick: [targets]}"""
    found = {}
    for relation in acc.getRelationSet():
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        found.setdefault(relation.getRelationType().value_nick, []).extend(targets)
    return found


def controls(app):
    """The window's controls by their components' names in TREE, when the
    objects below the window are placed as TREE places them."""
    app.clear_cache()
    frames = [c for c in app if c is not None and role(c) == "frame"]
    if len(frames) != 1:
        return None
    named = {}

    def place(acc, node):
        named[node["component"]] = acc
        if acc.childCount != len(node["children"]):
            return False
        return all(child is not None and place(child, below)
                   for child, below in zip(acc, node["children"]))

    return named if place(frames[0], TREE) else None


def dump(acc, out, depth=0):
    """The tree below acc, one line per object: role, name, description,
    relations, value."""
    line = f"{'  ' * depth}{role(acc)} {acc.name!r}"
    if acc.description:
        line += f" description={acc.description!r}"
    for nick, targets in relations(acc).items():
        line += f" {nick}=[{', '.join(repr(t.name) for t in targets)}]"
    try:
        value = acc.queryValue()
        line += (f" value={value.currentValue:g} min={value.minimumValue:g}"
                 f" max={value.maximumValue:g}")
    except NotImplementedError:
        pass
    if not acc.getState().contains(pyatspi.STATE_SHOWING):
        line += " (not showing)"
    out.append(line)
    for child in acc:
        if child is not None:
            dump(child, out, depth + 1)


def text_of(acc):
    return acc.queryText().getText(0, -1)


def action(acc, name):
    """Does the AT-SPI action `name` of acc (case ignored)."""
    actions = acc.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == name.lower():
            actions.doAction(i)
            return True
    fail(f"{acc.name!r} has no action {name}")
    return False


def value_of(acc):
    """(current, minimum, maximum) of acc's value, None when it has none."""
    try:
        value = acc.queryValue()
    except NotImplementedError:
        return None
    return (value.currentValue, value.minimumValue, value.maximumValue)


def check_against_tree(c, node):
    """Role, name, description and value of every object in TREE, German."""
    acc, at = c[node["component"]], f"German {node['component']} (line {node['line']})"
    check(f"{at} role", node["role"], role(acc))
    check(f"{at} name", node["name"], acc.name)
    check(f"{at} description", node["keys"].get("description", ""), acc.description)
    keys = node["keys"]
    want = (float(keys["value"]), float(keys["min"]), float(keys["max"])) if "value" in keys else None
    check(f"{at} value, min, max", want, value_of(acc))
    for child in node["children"]:
        check_against_tree(c, child)


def check_tree(c, expected, language):
    """Roles and names of every control, and the label relations."""
    if expected is TREE:
        check_against_tree(c, TREE)
    else:
        for name, (want_role, want_name) in expected.items():
            check(f"{language} {name} role", want_role, role(c[name]))
            check(f"{language} {name} name", want_name, c[name].name)
    labelled = {"Edit1": "Label1", "Edit2": "Label2", "Edit3": "Label0"}
    labelled.update({f"Label{10 + i}": f"Label{3 + i}" for i in range(7)})
    for control, label in labelled.items():
        by = relations(c[control]).get("labelled-by", [])
        check(f"{language} {control} labelled by {label}", True,
              len(by) == 1 and same(by[0], c[label]))
        for_ = relations(c[label]).get("label-for", [])
        check(f"{language} {label} label for {control}", True,
              len(for_) == 1 and same(for_[0], c[control]))
    works = relations(c["UpDown1"]).get("controller-for", [])
    check(f"{language} UpDown1 controller for Edit3", True,
          any(same(t, c["Edit3"]) for t in works))
    for i in range(7):
        by = relations(c[f"RadioGroup1.item{i}"]).get("labelled-by", [])
        check(f"{language} language item {i} labelled by the group", True,
              any(same(t, c["RadioGroup1"]) for t in by))


def write_tree(app, file_name):
    lines = []
    dump(app, lines)
    (OUT / file_name).write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"(tree written to {OUT / file_name})")


RUSSIAN = {
    "Form1": ("frame", TITLE),
    "PaintBox1": ("image", "Прямоугольный треугольник с катетами 3 и 4 и гипотенузой 5, "
                           "квадрат на гипотенузе разделён на прямоугольники c умножить на п и c умножить на q"),
    "Panel1": ("panel", ""),
    "Panel2": ("label", "Прямоугольный треугольник"),
    "Panel3": ("label", "В прямоугольном треугольнике площадь квадрата, построенного на гипотенузе, "
                        "равна сумме площадей квадратов, построенных на катетах."),
    "Label1": ("label", "Катет а"), "Label2": ("label", "Катет б"),
    "Label3": ("label", "Гипотенуза"), "Label4": ("label", "Площадь"),
    "Label5": ("label", "Алфа"), "Label6": ("label", "Бета"), "Label7": ("label", "Высота"),
    "Label8": ("label", "Отрезок п"), "Label9": ("label", "Отрезок q"),
    "Label10": ("label", "5"), "Label11": ("label", "6"),
    "Label12": ("label", "36 запятая 87 градуса"), "Label13": ("label", "53 запятая 13 градуса"),
    "Label14": ("label", "2 запятая 4"), "Label15": ("label", "1 запятая 8"),
    "Label16": ("label", "3 запятая 2"),
    "Label0": ("label", "Масштаб"),
    "Edit1": ("text", "Катет а"), "Edit2": ("text", "Катет б"), "Edit3": ("spin button", "Масштаб"),
    "Button1": ("push button", "Вычисление"),
    "RadioGroup1": ("section", "Язык"),
    "Button2": ("push button", "Моделирование"),
    "CheckBox1": ("check box", "Теорема Евклида"),
    "UpDown1": ("spin button", "Масштаб"),
    "UpDown1.up": ("push button", "Увеличить масштаб"),
    "UpDown1.down": ("push button", "Уменьшить масштаб"),
}
for i, item in enumerate(["Немецкий", "Французский", "Английский", "Латинский", "Русский",
                          "Голландский", "Испанский"]):
    RUSSIAN[f"RadioGroup1.item{i}"] = ("radio button", item)

def main():
    OUT.mkdir(parents=True, exist_ok=True)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LC_ALL="C.UTF-8")
    # The bus of this run, which dbus-run-session made: never one of the
    # machine's or of another run.
    if os.environ.get("DBUS_SESSION_BUS_ADDRESS") in (None, "", os.environ.get("RZ_OUTER_BUS")):
        fail("not on a session bus of its own")
        return 1
    program = subprocess.Popen([PROGRAM], env=env, stdin=subprocess.DEVNULL)
    try:
        run(program)
    finally:
        program.terminate()
        try:
            program.wait(1)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
    print(f"{failures} failed checks" if failures else "all checks passed")
    return 1 if failures else 0


def find_app(program):
    """The program this test started, on this test's own bus: no other
    process of the same name counts."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if (app is not None and app.name == "rechtwinkliges-zuvazaz"
                and app.get_process_id() == program.pid):
            return app
    return None


def run(program):
    app = wait_for(lambda: find_app(program), 15)
    if app is None:
        fail("the program does not appear on the accessibility bus within 15 s")
        return
    events = Events("object:property-change:accessible-name",
                    "object:property-change:accessible-description",
                    "object:property-change:accessible-value", "window:activate", "focus:")
    # The first paint has drawn the figure.
    c = wait_for(lambda: (lambda c: c if c and c["PaintBox1"].name.startswith("Recht") else None)(
        controls(app)), 10)
    if c is None:
        fail("no window with the expected controls and a figure within 10 s")
        return
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                            capture_output=True, text=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)

    # German, at start.
    check_tree(c, TREE, "German")
    write_tree(app, "accessible-tree-de.txt")

    # New legs typed into the fields change nothing until Return.
    events.clear()
    c["Edit1"].queryEditableText().setTextContents("6")
    c["Edit2"].queryEditableText().setTextContents("8")
    check("Edit1 text", "6", wait_for(lambda: text_of(c["Edit1"]) == "6" and "6"))
    pump()
    check("value label before Return", "5", c["Label10"].name)
    c["Edit2"].queryComponent().grabFocus()
    wait_for(lambda: c["Edit2"].getState().contains(pyatspi.STATE_FOCUSED))
    xdotool("key", "Return")
    announced = events.find("object:property-change:accessible-name", c["Label10"])
    check("value label's new name announced", "10",
          announced and announced[1].name)
    check("value label after Return", "10", c["Label10"].name)
    check("Label16 after Return", "6 Komma 4", c["Label16"].name)
    check("figure's new description announced", True,
          events.find("object:property-change:accessible-description", c["PaintBox1"]) is not None)
    check("figure name after Return",
          "Rechtwinkliges Dreieck mit den Katheten 6 und 8 und der Hypotenuse 10, "
          "Quadrate über den drei Seiten", c["PaintBox1"].name)
    check("figure description after Return", True,
          "Höhe h = 4 Komma 8" in c["PaintBox1"].description
          and "q = 6 Komma 4 bei A und p = 3 Komma 6 bei B" in c["PaintBox1"].description)

    # A failed recalculation: the report is an alert, the figure "no figure".
    events.clear()
    c["Edit1"].queryEditableText().setTextContents("x")
    c["Edit1"].queryComponent().grabFocus()
    wait_for(lambda: c["Edit1"].getState().contains(pyatspi.STATE_FOCUSED))
    xdotool("key", "KP_Enter")
    activated = events.find("window:activate", role_name="alert")
    alert = activated and activated[1]
    check("the error report announced as an alert", True, bool(alert))
    if alert:
        check("alert name", TITLE, alert.name)
        texts = [child.name for child in alert if child is not None and role(child) == "label"]
        check("alert text", ["'x' ist kein gültiger Gleitkommawert."], texts)
        # Its explanation in the window's language, naming the field.
        check("alert description", "Seite a. 'x' ist keine Zahl.", alert.description)
    check("figure name after the failure", "Keine Abbildung", c["PaintBox1"].name)
    check("figure description after the failure",
          "Keine Abbildung. Die letzte Berechnung ist fehlgeschlagen.", c["PaintBox1"].description)
    # Return closes the report (its OK button has the focus).
    if alert:
        wait_for(lambda: alert.getState().contains(pyatspi.STATE_ACTIVE))
        xdotool("key", "Return")
        gone = wait_for(lambda: not find_alert(app))
        check("the report closed by Return", True, bool(gone))

    # Mended; the leg theorem ticked through its AT-SPI action.
    events.clear()
    c = controls(app)
    c["Edit1"].queryEditableText().setTextContents("3")
    c["Edit2"].queryEditableText().setTextContents("4")
    action(c["CheckBox1"], "Toggle")
    check("check box ticked", True, bool(wait_for(
        lambda: c["CheckBox1"].getState().contains(pyatspi.STATE_CHECKED))))
    check("figure after ticking", True, bool(wait_for(
        lambda: "3 und 4 und der Hypotenuse 5, das Quadrat über der Hypotenuse geteilt"
        in c["PaintBox1"].name)))

    # The scale set through the value interface: the field follows, and the
    # new value is announced.
    events.clear()
    value = c["UpDown1"].queryValue()
    value.currentValue = 50
    check("scale field after setting the value", "50",
          wait_for(lambda: text_of(c["Edit3"]) == "50" and "50"))
    # The field is the spin control a screen reader has the focus on: the
    # value is announced from it, and it gives the value too.
    check("spin value announced", True,
          events.find("object:property-change:accessible-value", c["Edit3"]) is not None)
    check("scale field's value", 50.0, c["Edit3"].queryValue().currentValue)
    action(c["UpDown1"], "Decrease")
    check("scale after the decrease action", "49",
          wait_for(lambda: text_of(c["Edit3"]) == "49" and "49"))

    # The Tab order, as focus events a screen reader follows. (Without a
    # window manager the keyboard focus does not come back by itself when
    # the report has closed.)
    xdotool("windowfocus", "--sync", window)
    c["Edit1"].queryComponent().grabFocus()
    wait_for(lambda: c["Edit1"].getState().contains(pyatspi.STATE_FOCUSED))
    order = []
    for _ in range(8):
        events.clear()
        xdotool("key", "Tab")
        focused = events.find("focus:")
        order.append(focused and focused[1].name)
        if not focused:
            print("events:", [(e[0], e[1] and e[1].name) for e in events.seen])
    check("Tab order", ["Seite b", "Berechnung", "Deutsch", "Animation", "Kathetensatz",
                        "Maßstab 1 zu", c["PaintBox1"].name, "Seite a"], order)

    # Russian, chosen through the radio button's action.
    action(c["RadioGroup1.item4"], "Toggle")
    c = wait_for(lambda: (lambda c: c if c and c["Button1"].name == "Вычисление" else None)(
        controls(app)))
    if c is None:
        fail("the captions did not turn Russian")
        return
    check_tree(c, RUSSIAN, "Russian")
    check("Russian figure description", True, c["PaintBox1"].description.startswith(
        "Прямой угол наверху, при вершине C. Гипотенуза A B = 5"))
    write_tree(app, "accessible-tree-ru.txt")
    subprocess.run(["import", "-window", "root", str(OUT / "russian.png")], check=False)


def find_alert(app):
    app.clear_cache()
    return [c for c in app if c is not None and role(c) == "alert"
            and c.getState().contains(pyatspi.STATE_SHOWING)]


if __name__ == "__main__":
    sys.exit(main())
