#pragma once

#include <QDialog>
#include <QObject>
#include <QStringList>
#include <memory>

class CMainFrame;
class CPelagorDoc;
class CPelagorView;
struct WizardRequest;

// The About box.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    // Width of the sunken edge around the OK button, in pixels.
    static constexpr int kClientEdge = 2;

    explicit CAboutDlg(QWidget *parent = nullptr);
};

// The application: start-up, the document, the main window and the About
// command. Create a QApplication first and call SetUpApplication() on it.
class CPelagorApp : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRecentFiles = 4;

    CPelagorApp();
    ~CPelagorApp() override;

    // Names, version, icon and font substitutions of the running QApplication.
    static void SetUpApplication();
    // The layout direction the installed translation asks for (Arabic's
    // is right to left); SetUpApplication() calls it, and so does whoever
    // installs another translation before making windows.
    static void FollowTranslation();

    // Start-up with the program's arguments (the program name first).
    // True: the main window is shown and the event loop should run. False:
    // the command line has been dealt with or start-up failed; ExitCode()
    // tells which.
    bool InitInstance(const QStringList &arguments);
    int ExitCode() const { return m_nExitCode; }

    CPelagorDoc *Document() const { return m_pDocument.get(); }
    CMainFrame *MainFrame() const { return m_pMainFrame.get(); }
    CPelagorView *View() const;

    void OnAppAbout();

    QStringList RecentFiles() const { return m_recentFiles; }

private:
    void AddToRecentFileList(const QString &path);
    void LoadStdProfileSettings();
    void SaveStdProfileSettings() const;
    bool Fail(const QStringList &lines);
    // The document: a new one, or file opened as it; the reason why not
    // in a box too unless quietly.
    bool OpenDocument(const QString &file, bool quietly);
    // Prints the page as the command line asks, into a PDF file and on the
    // default printer, for a run that ends then.
    bool PrintAndEnd(const WizardRequest &request);

    std::unique_ptr<CPelagorDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    QStringList m_recentFiles;
    bool m_bSettingsLoaded = false;
    int m_nExitCode = 0;
};
