// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames of the views library on the test program's application record: identifiers, the
// message window through MessageRecorder, and a frame shown with the input focus in its editor.

#include "CommonTestSupport.h"
#include "MessageRecorder.h"
#include "uAppSafe.h"
#include "ufmRtfEditor.h"

#include <QApplication>
#include <QTextEdit>
#include <QTest>

namespace views_test {

inline void prepare()
{
    commonIF();
    if (!AppSafe)
        AppSafe = new TAppSafe();
}

inline int id(const char *name)
{
    return AppIF->IConst(QString::fromLatin1(name));
}

// Shows the frame as a window and gives its editor the input focus.
inline bool focusEditor(TfmRtfEditor &editor)
{
    editor.resize(1000, 600);
    editor.show();
    QApplication::setActiveWindow(&editor);
    editor.RichViewEdit1->setFocus();
    for (int i = 0; i < 20 && !editor.RichViewEdit1->hasFocus(); ++i)
        QTest::qWait(5);
    return editor.RichViewEdit1->hasFocus();
}

}   // namespace views_test
