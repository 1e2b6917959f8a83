#include "wizard/pelagordoc.h"

#include "core/nativeio.h"
#include "core/usertext.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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
    // and readable. It is opened as an upgrade file is, so that a FIFO
    // cannot stop start-up waiting for a writer, and only a regular file
    // will do (a directory would "open" on some systems).
#ifdef Q_OS_UNIX
    const int fd = NativeIo::OpenRegularFile(path, error);
    if (fd < 0)
        return false;
    ::close(fd);
#else
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QFileInfo(path).isFile() ? file.errorString() : UserText::NotRegularFile();
        return false;
    }
    file.close();
#endif
    m_strPathName = QFileInfo(path).absoluteFilePath();
    return true;
}
