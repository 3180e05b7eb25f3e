/*
 * Writes coins as "Coin" elements inside a named "Coins" purse and reads them back. Each "Coin"
 * carries name, abbreviation, plural, unit value, count and two yes/no flags. A formatted "Worth"
 * is added when the coin's worth is positive, and ReadCoin does not read it.
 */
#include "xmldata/coins_xml.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// An empty abbreviation or plural is written as "None".
std::string OrNone(const std::string& text) { return text.empty() ? std::string("None") : text; }

}  // namespace

void WriteCoin(const RGCoin& coin, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Coin");
  XmlSetText(node, "Name", coin.GetName());
  XmlSetText(node, "Abbrev", OrNone(coin.GetAbbreviation()));
  XmlSetText(node, "Plural", OrNone(coin.GetPluralName()));
  XmlSetInt(node, "Value", coin.UnitValue);
  XmlSetInt(node, "Number", coin.Count);
  XmlSetYesNo(node, "Default", coin.IsDefault);
  XmlSetYesNo(node, "Combine", coin.Combine);
  // Worth is 64-bit and is clamped to the int maximum before SetValue, so larger totals are
  // formatted from that ceiling.
  const std::int64_t worth = coin.Worth();
  if (worth > 0) {
    RGCoins change;
    change.SetValue(static_cast<int>(std::min<std::int64_t>(worth, std::numeric_limits<int>::max())));
    XmlSetText(node, "Worth", change.Format(true));
  }
}

void ReadCoin(xmlDoc*, RGCoin& coin, xmlNs*, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "Name")) coin.SetName(value);
  if (XmlGetAttr(element, value, "Abbrev")) coin.SetAbbreviation(value);
  if (XmlGetAttr(element, value, "Plural")) coin.SetPlural(value);
  // Each absent attribute leaves the field as it was in the coin passed in.
  if (XmlGetAttr(element, value, "Value")) coin.UnitValue = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Number")) coin.Count = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Default")) coin.IsDefault = XmlAttrToBool(value);
  if (XmlGetAttr(element, value, "Combine")) coin.Combine = XmlAttrToBool(value);
}

int WriteCoins(const RGCoins& purse, std::string_view label, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Coins");
  XmlSetText(node, "Name", std::string(label));
  for (const RGCoin& coin : purse) WriteCoin(coin, ns, node);
  return purse.Count();
}

void ReadCoins(xmlDoc* doc, RGCoins& purse, xmlNs* ns, xmlNode* element) {
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, "Coin", ns)) continue;
    RGCoin coin;
    ReadCoin(doc, coin, ns, child);
    // Example: with "Gold" already in the purse, a read Gold with count 0 is skipped but one with
    // count 5 is appended, so the purse then holds two Gold entries.
    if (coin.Count > 0 || !purse.FindByName(coin.GetName())) purse.Add(std::move(coin));
  }
  // Sorting runs after all appends, so the order of coins in the file does not matter.
  purse.SortByValue();
}
