#pragma once

#include <QString>

// Running a program as the user nobody, as the access tests do: through
// setpriv, with no supplementary groups, often in a mount namespace of the
// test's own whose /etc/group names a group of its own.

// Empty when that can be done here, with folder (the test's temporary one,
// which the test opens to others as it needs) for what nobody is to reach;
// else why not, for QSKIP: it needs root, setpriv and unshare, the user
// nobody, a mount namespace and a way to folder that other users can pass.
QString CannotRunAsNobody(const QString &folder);

// A copy of program in folder that nobody may run (the build tree may lie
// where only its owner can enter: a clone in root's home); empty when it
// could not be made.
QString CopyForNobody(const QString &program, const QString &folder);

// The leak checker's options for a program nobody runs, its suppressions
// file copied into folder ("LSAN_OPTIONS=..."); empty when there are none.
QString LeakOptionsForNobody(const QString &folder);
