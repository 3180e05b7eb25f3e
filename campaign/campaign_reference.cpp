#include "campaign/campaign_reference.h"

#include "platform/tagged_reader.h"
#include "rules/text_utils.h"

void RGCampaignReference::WriteText(std::string& out) const {
  out += "<reference>\n";
  out += std::to_string(kind);
  out += '\n';
  if (link) out += "<link>\n" + *link + "\n";
  if (group) out += "<group>\n" + *group + "\n";
  out += "<\\reference>\n";
}

void RGCampaignReference::ReadText(platform::TaggedReader& in) {
  int k = in.ReadInt();
  if (!in.Failed()) kind = k;
  in.ReadLine(512);  // the rest of the kind's line
  std::string line;
  while (in.ReadLine(line, 512) && !line.empty()) {
    if (IsExactTag(line, "<\\reference>")) break;
    if (IsExactTag(line, "<link>")) {
      link = StripLineBreaks(in.ReadLine(512));
    } else if (IsExactTag(line, "<group>")) {
      group = StripLineBreaks(in.ReadLine(512));
    }
  }
}
