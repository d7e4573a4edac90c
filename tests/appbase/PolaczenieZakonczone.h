// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real failure of the program's next statement: its connection ended under it, as an
// administrator ending the workstation's attachment does. Nothing of the test stands in for the
// database; the program attaches again at its next operation after the loss.

#include "AppDmTestSupport.h"
#include "uAppDM.h"
#include "uvynDbTech.h"

#include <gtest/gtest.h>

// Ends the program's main attachment. Nothing is left pending on the workstation first: a list read
// before leaves its transaction open, whose commit would meet the loss before the statement under test.
inline void zakonczPolaczenieProgramu()
{
    AppDM->DbT->CommitTrans();
    vyn::fb::FbAttachment &program = *AppDM->AppDb;
    QVariant id;
    {
        vyn::fb::FbTransaction t(program);
        id = program.selectValue(t, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        ASSERT_TRUE(t.commit());
    }
    ASSERT_TRUE(id.isValid()) << program.lastError().toString().toStdString();
    QString blad;
    ASSERT_TRUE(
        wykonajWBazie(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ") + id.toString(), &blad))
        << blad.toStdString();
}
