"""Runs the end-to-end tests of one module, as `python3 -m unittest -v MODULE`
would, but fails when no test ran: a module that lost its tests (a renamed
class, a test method that no longer starts with test_) must not pass."""

import sys
import unittest


def main(module):
    suite = unittest.defaultTestLoader.loadTestsFromName(module)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    ran = result.testsRun - len(result.skipped)
    if ran == 0:
        print(f"FAILED: no test ran in {module}", file=sys.stderr)
        return 1
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
