#pragma once
// The editor pages of a domain (name, granted powers, acceptable alignments)
// and of a deity (name, symbol, worshippers, races, favoured weapon, alignment,
// acceptable alignments, allowed domains). Every edit goes straight into the
// record the selected tree item carries.
#include <QString>

#include "controls/campaign_control.h"
#include "editors/ui/editor_page_support.h"

class RGDomain;
class RGDeity;
class RGPageHost;
class RGStrings;

namespace controls {
class RGButton;
class RGCheckList;
class RGDataEdit;
class RGDropDownBox;
}  // namespace controls

class RGDomainEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 37001;
  static constexpr int kGrantedId = 37003;
  static constexpr int kSummaryId = 37004;
  static constexpr int kAlignmentListId = 37335;

  RGDomainEdit(QWidget* parent, int id);

  // A null domain leaves the page as it was.
  void SetItem(RGDomain* domain);
  RGDomain* Domain() const { return domain_; }

  controls::RGDataEdit* NameEdit() const { return name_; }
  controls::RGDataEdit* GrantedEdit() const { return granted_; }
  controls::RGDataEdit* SummaryEdit() const { return summary_; }
  controls::RGCheckList* AlignmentList() const { return alignments_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);
  platform::qt::LRESULT EvCheckChanged(int listId, platform::qt::LPARAM lParam);

  RGDomain* domain_ = nullptr;  // not owned
  controls::RGDataEdit* name_;
  TypedNameField typedName_;
  controls::RGDataEdit* granted_;
  controls::RGDataEdit* summary_;
  controls::RGCheckList* alignments_;
};

class RGDeityEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 37011;
  static constexpr int kSymbolId = 37012;
  static constexpr int kWorshippersId = 37013;
  static constexpr int kRacesId = 37014;
  static constexpr int kSelectWeaponId = 37015;
  static constexpr int kAlignmentBoxId = 37016;
  static constexpr int kDomainListId = -1;
  static constexpr int kAlignmentListId = 37335;

  RGDeityEdit(QWidget* parent, int id);

  // A null deity leaves the page as it was.
  void SetItem(RGDeity* deity);
  RGDeity* Deity() const { return deity_; }

  controls::RGDataEdit* NameEdit() const { return name_; }
  controls::RGDataEdit* SymbolEdit() const { return symbol_; }
  controls::RGDataEdit* WorshippersEdit() const { return worshippers_; }
  controls::RGDataEdit* RacesEdit() const { return races_; }
  controls::RGButton* SelectWeaponButton() const { return selectWeapon_; }
  controls::RGDropDownBox* AlignmentBox() const { return alignmentBox_; }
  controls::RGCheckList* DomainList() const { return domains_; }
  controls::RGCheckList* AlignmentList() const { return alignments_; }

  void CmSelectWeapon();
  void EvAlignmentCloseUp();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);
  platform::qt::LRESULT EvCheckChanged(int listId, platform::qt::LPARAM lParam);

  RGDeity* deity_ = nullptr;  // not owned
  controls::RGDataEdit* name_;
  TypedNameField typedName_;
  controls::RGDataEdit* symbol_;
  controls::RGDataEdit* worshippers_;
  controls::RGDataEdit* races_;
  controls::RGButton* selectWeapon_;
  controls::RGDropDownBox* alignmentBox_;
  controls::RGCheckList* domains_;
  controls::RGCheckList* alignments_;
};

// Registers the domain and deity pages with the editor window's page host.
void RegisterDomainDeityPages(RGPageHost& host);
