"""Starts Orca as its own launcher does, with two differences a test needs: the debug log is
written line by line (Orca's own opens it block-buffered, so what it said shows only much later),
and Orca does not refuse to start because another Orca runs under the same user, which may be the
one of a check running beside this one in a desktop session of its own.
Usage: orca-launcher.py DEBUG-LOG PREFERENCES-FOLDER
"""
import sys

sys.prefix = "/usr"
from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
