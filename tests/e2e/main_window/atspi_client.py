#!/usr/bin/python3
"""What a screen reader sees of the running Morvanta program, through AT-SPI.

  tree        one line per object of the program: role, name, states, actions and the
              name of the object labelling it, separated by tabs
  act NAME    takes the first action of the object named NAME that has one
  focused     the name of the object that has the keyboard focus

Exits with 3 while the program is not (yet) on the accessibility bus.
"""
import sys

import pyatspi

STATES = {
    pyatspi.STATE_VISIBLE: "visible",
    pyatspi.STATE_SHOWING: "showing",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_SELECTABLE: "selectable",
    pyatspi.STATE_SELECTED: "selected",
}


def program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "morvanta" and application.childCount > 0:
            return application
    sys.exit(3)


def objects(node):
    yield node
    for child in node:
        if child is not None:
            yield from objects(child)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
            return relation.getTarget(0).name
    return ""


def tree():
    for node in objects(program()):
        states = node.getState()
        shown = [text for state, text in STATES.items() if states.contains(state)]
        print("\t".join([node.getRoleName(), node.name, ",".join(shown), ",".join(actions(node)), labelled_by(node)]))


def act(name):
    for node in objects(program()):
        if node.name == name and actions(node):
            node.queryAction().doAction(0)
            return
    sys.exit("nothing named %s has an action" % name)


def focused():
    for node in objects(program()):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            print(node.name)


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "tree":
        tree()
    elif command == "act":
        act(sys.argv[2])
    elif command == "focused":
        focused()
    else:
        sys.exit("unknown command " + command)
