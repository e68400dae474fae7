#pragma once

#include <QByteArray>
#include <QString>

namespace kest::cli {

// Lines for the user in UTF-8, flushed at once so that a script or a pipe
// sees each line when it happens.
void Out(const QString& line);
void Err(const QString& line);
void OutBytes(const QByteArray& bytes);
bool StderrIsTerminal();

} // namespace kest::cli
