/* SPDX-License-Identifier: GPL-3.0-or-later */
#pragma once
/* The fiscal printer driver object as vynthermal.so hands it out: its first word points to a table
   of seven operations, each called with the C convention, the object first, answering a 32-bit
   integer. Texts are NUL-terminated UTF-16; an empty text is a null pointer. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef char16_t FiscalChar;
typedef struct FiscalPrinterDriver FiscalPrinterDriver;

typedef struct FiscalPrinterDriverOps
{
    int32_t (*BeginReceipt)(FiscalPrinterDriver *self);                                            /* 0 */
    int32_t (*Connect)(FiscalPrinterDriver *self);                                                 /* 1 */
    int32_t (*SetPort)(FiscalPrinterDriver *self, const FiscalChar *port, const FiscalChar *baud); /* 2 */
    int32_t (*EndReceipt)(FiscalPrinterDriver *self, const FiscalChar *total);                     /* 3 */
    int32_t (*AddLine)(FiscalPrinterDriver *self, int32_t number, const FiscalChar *name, const FiscalChar *quantity,
                       const FiscalChar *vatGroup, const FiscalChar *price, const FiscalChar *value,
                       const FiscalChar *discount, const FiscalChar *discountKind); /* 4 */
    int32_t (*Unused)(FiscalPrinterDriver *self);                                   /* 5 */
    int32_t (*CancelReceipt)(FiscalPrinterDriver *self);                            /* 6 */
} FiscalPrinterDriverOps;

struct FiscalPrinterDriver
{
    const FiscalPrinterDriverOps *ops;
};

/* The library's only export. */
typedef FiscalPrinterDriver *(*FiscalCreateClassInstance)(void);

#ifdef __cplusplus
}
#endif
