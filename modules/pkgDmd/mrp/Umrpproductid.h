// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key of one planned item: its product and bill of materials, ordered by product, then bill.

struct TMRPProductId
{
    int ProductId = 0;
    int BomId = 0;

    TMRPProductId() = default;
    TMRPProductId(int productId, int bomId) : ProductId(productId), BomId(bomId) {}

    friend bool operator<(const TMRPProductId &a, const TMRPProductId &b)
    {
        return a.ProductId < b.ProductId || (a.ProductId == b.ProductId && a.BomId < b.BomId);
    }
    friend bool operator==(const TMRPProductId &a, const TMRPProductId &b)
    {
        return a.ProductId == b.ProductId && a.BomId == b.BomId;
    }
};
