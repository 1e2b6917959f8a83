#pragma once

#include "core/upgradejob.h"

#include <QObject>
#include <QString>
#include <optional>

// The one document: it holds the port chosen with Setup, ComPort for the
// rest of the run. It is never stored, so every run starts with COM1.
class CPelagorDoc : public QObject
{
    Q_OBJECT

public:
    explicit CPelagorDoc(QObject *parent = nullptr);

    // A new, empty document. The port choice is kept.
    bool OnNewDocument();
    // Opens path for reading only and reads nothing from it; false, with
    // the reason in *error, when it cannot be opened. The port choice is kept.
    bool OnOpenDocument(const QString &path, QString *error = nullptr);

    const QString &GetPathName() const { return m_strPathName; }

    int m_nComPort = 0; // 0 = COM1 .. 3 = COM4
    // Where that COM led in the dialog it was chosen in; none while it has
    // not been chosen in this run.
    std::optional<ComChoice> m_comChoice;

private:
    QString m_strPathName;
};
