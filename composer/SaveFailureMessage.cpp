/*
 * Turns a failed save's errno value into a short reason for the user, and shows that reason in a
 * modal error box over the window. The message also goes to stderr.
 */
#include "composer/SaveFailureMessage.h"

#include <glib.h>
#include <glibmm/convert.h>
#include <gtkmm/messagedialog.h>

#include <cerrno>
#include <cstdio>

namespace composer {

std::string save_failure_reason(int error)
{
    // Related errno values share one reason; 0 stands for a snapshot that could not be taken, and
    // any other value falls back to the system's text from g_strerror.
    switch (error) {
    case 0:
        return "无法截取画面";
    case EWOULDBLOCK:
        return "文件正被其他程序使用";
    case EACCES:
    case EPERM:
        return "没有写入权限";
    case EROFS:
        return "磁盘是只读的";
    case ENOSPC:
    case EDQUOT:
        return "磁盘空间不足";
    case EFBIG:
        return "文件过大";
    case ENOENT:
    case ENOTDIR:
        return "文件夹不存在";
    case EINVAL:
    case EISDIR:
        return "不是普通文件";
    default:
        return g_strerror(error);
    }
}

void show_save_failure(Gtk::Window& owner, const std::string& path, int error)
{
    // filename_display_name turns the path from the file system's encoding into displayable UTF-8.
    const Glib::ustring message = "无法保存 " + Glib::filename_display_name(path) + "：" + save_failure_reason(error) + "。";
    // Also in the log, as the fatal-error box is, for whoever looks into a report later.
    std::fprintf(stderr, "Morvanta: %s\n", message.c_str());
    Gtk::MessageDialog box(owner, message, false, Gtk::MESSAGE_ERROR, Gtk::BUTTONS_OK, true);
    box.set_title(save_failure_title);
    // run blocks until the user closes the box, so the save does not return before the failure is
    // seen.
    box.run();
}

}
