#pragma once

// A fleet's report checked against docs/fleet-report.schema.json by Debian's
// validator (python3-jsonschema), as any reader of the report would check it.

#include <QByteArray>
#include <QProcess>
#include <QString>

// The report's problems by the schema's validator; empty when it conforms.
inline QByteArray SchemaSays(const QString& report, int guardMs = 120000)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {"-c",
                  "import json, sys, jsonschema\n"
                  "schema = json.load(open(sys.argv[1]))\n"
                  "jsonschema.Draft202012Validator.check_schema(schema)\n"
                  "errors = list(jsonschema.Draft202012Validator(schema).iter_errors("
                  "json.load(open(sys.argv[2]))))\n"
                  "for e in errors: print(list(e.absolute_path), e.message)\n"
                  "sys.exit(1 if errors else 0)\n",
                  QStringLiteral(KEST_SOURCE_DIR "/docs/fleet-report.schema.json"), report});
    if (!python.waitForFinished(guardMs))
        return "the validator did not end";
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return "invalid: " + python.readAllStandardOutput() + python.readAllStandardError();
    return {};
}
