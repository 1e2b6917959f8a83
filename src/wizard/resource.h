#pragma once

// Numbers of the wizard's resources, commands and controls. Widgets and
// actions carry their number in the property kIdProperty so that code and
// tests can find them by it.
namespace Res {

inline constexpr char kIdProperty[] = "id";

// Resources.
inline constexpr int IDR_MAINFRAME = 128;  // menu, accelerators, icon, document string
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_PROGRESS = 132;
inline constexpr int IDD_SETUP_COM = 133;

// Standard dialog buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Controls.
inline constexpr int IDC_PROGRESS = 1001;
inline constexpr int IDC_STATUS = 1002;
inline constexpr int IDC_COM1 = 1010;
inline constexpr int IDC_COM2 = 1011;
inline constexpr int IDC_COM3 = 1012;
inline constexpr int IDC_COM4 = 1013;

// The program's own commands.
inline constexpr int ID_FILE_UPGRADE = 32771;
inline constexpr int ID_SETUP_COMPORT = 32773;

// Commands every document application has, in their own number range
// above the program's.
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;

} // namespace Res
