#pragma once
// The one order of a grade purchase, for both games' productions: check the quote, pay first
// (so the record the raise saves already holds the payment), raise, and give the atoms back if
// the raise is refused after all, so the player never loses them.
template <typename Production>
bool BuyGrades(Production& production, int index) {
    const auto quote = production.QuotePurchase(index);
    if (!quote.allowed) return false;
    production.ReduceAtomCount(quote.price);
    if (production.RaiseBoughtGrades(index, quote)) return true;
    production.RefundPurchase(quote);
    return false;
}
