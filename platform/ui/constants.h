/*
 * Gives names to the numbers that message boxes, menus, dialogs and windows pass around, with the
 * values Windows and MFC use. The enums are unscoped, so they convert to integers and combine with
 * | without casts. Some groups are bits to combine, others are alternatives. Values repeat between
 * groups, so a number means something only within its own: 0x10 is MB_ICONHAND, SWP_NOACTIVATE,
 * MK_MBUTTON and VK_SHIFT.
 */
#pragma once
// Command results, message-box styles, window-position flags, keys, and the
// framework's command, string and window ids.

enum DialogResult { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// The low four bits pick one button set and the next four one icon, so a style is split with the
// masks: MB_YESNO | MB_ICONEXCLAMATION is 0x34, giving 0x4 and 0x30. Compare masked values for
// equality, since 0x30 contains the bits of 0x10 and 0x20.
enum MessageBoxStyle : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONHAND = 0x10,
    MB_ICONSTOP = MB_ICONHAND,
    MB_ICONERROR = MB_ICONHAND,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = MB_ICONASTERISK,
    MB_TYPEMASK = 0xF,
    MB_ICONMASK = 0xF0,
};

// Bits to combine; the SWP_NO ones tell a call to leave that aspect as it is.
enum SetWindowPosFlags : unsigned {
    SWP_NOSIZE = 0x1,
    SWP_NOMOVE = 0x2,
    SWP_NOZORDER = 0x4,
    SWP_NOACTIVATE = 0x10,
    SWP_SHOWWINDOW = 0x40,
};

// One value at a time, not bits to combine.
enum ShowCommand {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_RESTORE = 9
};

enum SystemMetric {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CYCAPTION = 4,
    SM_CXBORDER = 5,
    SM_CYBORDER = 6,
    SM_CXDLGFRAME = 7,
    SM_CYDLGFRAME = 8,
    SM_CXICON = 11,
    SM_CYICON = 12,
    SM_CXFRAME = 32,
    SM_CYFRAME = 33,
};

// Mouse key flags passed with mouse messages.
enum MouseKeyFlags : unsigned {
    MK_LBUTTON = 0x1,
    MK_RBUTTON = 0x2,
    MK_SHIFT = 0x4,
    MK_CONTROL = 0x8,
    MK_MBUTTON = 0x10
};

enum VirtualKey : unsigned {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    // The Alt key.
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
};

// Messages a window may send to itself.
enum Message : unsigned { WM_ICONERASEBKGND = 0x0027, WM_COMMAND = 0x0111 };

// Window styles the templates and child windows use.
enum WindowStyle : unsigned long {
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_DISABLED = 0x08000000,
    WS_TABSTOP = 0x00010000,
    WS_POPUP = 0x80000000,
    WS_CAPTION = 0x00C00000,
    WS_SYSMENU = 0x00080000,
    // DS_ styles are for dialogs and BS_ styles for buttons; both use the low 16 bits, so what
    // those mean depends on the kind of window.
    DS_MODALFRAME = 0x80,
    DS_CENTER = 0x0800,
    DS_SETFONT = 0x40,
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
};

// The framework's commands, by their classic values. A program's own
// commands start at 32771.
enum FrameworkCommand : unsigned {
    ID_SEPARATOR = 0,
    ID_FILE_NEW = 0xE100,
    ID_FILE_OPEN = 0xE101,
    ID_FILE_CLOSE = 0xE102,
    ID_FILE_SAVE = 0xE103,
    ID_FILE_SAVE_AS = 0xE104,
    // The recent-file ids must stay consecutive: CWinApp::OnCmdMsg subtracts this one to get the
    // list index.
    ID_FILE_MRU_FILE1 = 0xE110,
    ID_FILE_MRU_FILE2 = 0xE111,
    ID_FILE_MRU_FILE3 = 0xE112,
    ID_FILE_MRU_FILE4 = 0xE113,
    ID_EDIT_CLEAR = 0xE120,
    ID_EDIT_CLEAR_ALL = 0xE121,
    ID_EDIT_COPY = 0xE122,
    ID_EDIT_CUT = 0xE123,
    ID_EDIT_FIND = 0xE124,
    ID_EDIT_PASTE = 0xE125,
    ID_EDIT_REPEAT = 0xE128,
    ID_EDIT_REPLACE = 0xE129,
    ID_EDIT_SELECT_ALL = 0xE12A,
    ID_EDIT_UNDO = 0xE12B,
    ID_EDIT_REDO = 0xE12C,
    ID_WINDOW_SPLIT = 0xE135,
    ID_APP_ABOUT = 0xE140,
    ID_APP_EXIT = 0xE141,
    ID_HELP = 0xE145,
    ID_NEXT_PANE = 0xE150,
    ID_PREV_PANE = 0xE151,
    ID_INDICATOR_EXT = 0xE700,
    ID_INDICATOR_CAPS = 0xE701,
    ID_INDICATOR_NUM = 0xE702,
    ID_INDICATOR_SCRL = 0xE703,
    ID_INDICATOR_OVR = 0xE704,
    ID_INDICATOR_REC = 0xE705,
    // Shares its value with AFX_IDW_STATUS_BAR: the command carries the id of the bar it shows or
    // hides.
    ID_VIEW_STATUS_BAR = 0xE801,
};

// The framework's strings and child windows.
enum FrameworkResource : unsigned {
    AFX_IDS_APP_TITLE = 0xE000,
    AFX_IDS_IDLEMESSAGE = 0xE001,
    AFX_IDW_STATUS_BAR = 0xE801,
    AFX_IDW_PANE_FIRST = 0xE900,
};

// The id of a dialog control no code asks for.
constexpr unsigned IDC_STATIC = 0xFFFF;
