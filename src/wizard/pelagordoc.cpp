#include "pelagordoc.h"

#include <QFile>
#include <QFileInfo>

CPelagorDoc::CPelagorDoc(QObject *parent)
    : QObject(parent)
{
}

bool CPelagorDoc::OnNewDocument()
{
    m_strPathName.clear();
    return true;
}

bool CPelagorDoc::OnOpenDocument(const QString &path, QString *error)
{
    // The document has no content: opening only proves the file is there
    // and readable. A directory would "open" on some systems, so refuse it.
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QFileInfo(path).isDir() ? QStringLiteral("Is a directory") : file.errorString();
        return false;
    }
    file.close();
    m_strPathName = QFileInfo(path).absoluteFilePath();
    return true;
}
