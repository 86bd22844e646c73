/*
 * Builds, once on first use, the table of roles and accessible names for the main window's
 * controls, keyed by layout name. The helpers fill in the role for each kind and leave labelled_by
 * empty; only the edit box entry names a label instead of giving a name.
 */
#include "ui/layout/Captions.h"

namespace ui::layout {

namespace {

Caption button(std::string control, std::string name)
{
    return { std::move(control), Role::Button, std::move(name), "" };
}

Caption section(std::string control, std::string name)
{
    return { std::move(control), Role::PageTab, std::move(name), "" };
}

Caption image(std::string control, std::string name)
{
    return { std::move(control), Role::Image, std::move(name), "" };
}

// No name, so the link keeps its own text as its name.
Caption link(std::string control)
{
    return { std::move(control), Role::Link, "", "" };
}

std::vector<Caption> build_captions()
{
    // Entries are grouped by window section; the edit box has no name of its own and takes it from
    // the text of 透明标签5, its prompt label.
    return {
        // Header strip.
        button("图形按钮2", "最小化"),
        button("图形按钮3", "关闭"),
        section("图形按钮9", "真人秀制作"),
        section("图形按钮1", "QQ秀查询"),
        section("图形按钮4", "真人秀素材"),

        // Composer: the toggles, the two actions, the frame and the badges on it.
        button("图形按钮8", "会员Lv7"),
        button("图形按钮21", "蓝钻Lv9"),
        button("图形按钮11", "黄钻Lv8"),
        button("图形按钮23", "QQ钻皇"),
        button("图形按钮12", "红钻Lv8"),
        button("图形按钮26", "QQ图书"),
        button("图形按钮14", "绿钻Lv7"),
        button("图形按钮28", "所有年字"),
        button("图形按钮17", "紫钻Lv8"),
        button("图形按钮6", "情侣红钻"),
        button("图形按钮18", "粉钻Lv7"),
        button("图形按钮5", "上传图片"),
        button("图形按钮7", "保存图片"),
        image("图片框1", "真人秀照片"),
        image("图形按钮25", "会员Lv7标志"),
        image("图形按钮22", "蓝钻Lv9标志"),
        image("图形按钮10", "黄钻Lv8标志"),
        image("图形按钮24", "QQ钻皇标志"),
        image("图形按钮13", "红钻Lv8标志"),
        image("图形按钮27", "QQ图书标志"),
        image("图形按钮15", "绿钻Lv7标志"),
        image("图形按钮29", "年字标志"),
        image("图形按钮16", "紫钻Lv8标志"),
        image("图形按钮20", "情侣红钻标志"),
        image("图形按钮19", "粉钻Lv7标志"),

        // Lookup.
        { "编辑框1", Role::Panel, "", "透明标签5" },
        button("图形按钮31", "查询QQ秀"),
        button("图形按钮30", "保存图片"),

        // Materials.
        button("图形按钮34", "男生真人秀"),
        button("图形按钮35", "女生真人秀"),
        button("图形按钮36", "情侣真人秀"),
        button("图形按钮33", "上一页"),
        button("图形按钮32", "下一页"),

        // Bottom band: the links are named by their texts.
        link("透明标签1"),
        link("透明标签6"),
        link("透明标签8"),
        link("透明标签9"),
    };
}

}

const std::vector<Caption>& main_window_captions()
{
    // Built on the first call and kept for the program's life; a function-local static is
    // initialised once, even when first calls run concurrently.
    static const std::vector<Caption> captions = build_captions();
    return captions;
}

}
