#!/usr/bin/python3
# Prints the focus events of the accessibility bus, one a line:
#   focus|ROLE|NAME|PARENT ROLE|PARENT NAME|FOCUSED
# and each object that comes to show:
#   showing|ROLE|NAME
# and "ready" once it listens.
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def line(event):
    source = event.source
    parent = source.get_parent() if source else None
    focused = source.get_state_set().contains(Atspi.StateType.FOCUSED) if source else False
    print("|".join([
        "focus",
        source.get_role_name() if source else "",
        source.get_name() if source else "",
        parent.get_role_name() if parent else "",
        parent.get_name() if parent else "",
        "focused" if focused else "not focused",
    ]), flush=True)


def showing(event):
    source = event.source
    if not source or event.detail1 != 1:
        return
    print("|".join(["showing", source.get_role_name(), source.get_name()]), flush=True)


listener = Atspi.EventListener.new(line)
listener.register("focus:")
shown = Atspi.EventListener.new(showing)
shown.register("object:state-changed:showing")
print("ready", flush=True)
Atspi.event_main()
