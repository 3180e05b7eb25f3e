<?xml version="1.0" encoding="UTF-8"?>
<!-- The statblock of one character in the 3.5 layout: a heading, then one
     labelled line per entry, as a game master reads it at the table. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:vmxml="urn:vellumar:vmxml:1"
    exclude-result-prefixes="vmxml">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
      doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

  <xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"/>
  <xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyz'"/>

  <xsl:template match="/">
    <html>
      <head>
        <title><xsl:value-of select="//vmxml:Character/@Name"/> - Statblock</title>
        <style type="text/css">
          body { font-family: Georgia, "Times New Roman", serif; background: #fdfbf5; color: #222; margin: 2em; }
          div.block { max-width: 44em; border-top: 3px solid #5a1e0e; border-bottom: 3px solid #5a1e0e; padding: 0.5em 1em; background: #fff; }
          h1 { font-size: 1.5em; margin: 0.2em 0; color: #5a1e0e; }
          p.summary { font-style: italic; margin: 0 0 0.6em 0; }
          p.line { margin: 0.15em 0 0.15em 1.5em; text-indent: -1.5em; line-height: 1.35; }
          span.label { font-weight: bold; }
          h2 { font-size: 1em; margin: 0.8em 0 0.2em 0; border-bottom: 1px solid #5a1e0e; color: #5a1e0e; }
        </style>
      </head>
      <body>
        <xsl:apply-templates select="//vmxml:Character"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="vmxml:Character">
    <div class="block">
      <h1><xsl:value-of select="@Name"/></h1>
      <p class="summary">
        <xsl:value-of select="vmxml:Character-Race"/>
        <xsl:for-each select="vmxml:Levels/vmxml:Class">
          <xsl:text> </xsl:text><xsl:value-of select="vmxml:Name"/>
          <xsl:text> </xsl:text><xsl:value-of select="vmxml:Levels"/>
          <xsl:if test="position() != last()">,</xsl:if>
        </xsl:for-each>
        <xsl:text>; CR </xsl:text><xsl:value-of select="vmxml:Challenge-Rating/@Total"/>
      </p>
      <p class="line">
        <xsl:value-of select="vmxml:Misc/@Size"/><xsl:text> </xsl:text><xsl:value-of select="vmxml:Misc/@Creature-Type"/>
        <xsl:if test="string(vmxml:Misc/@Sub-Type) != '' and vmxml:Misc/@Sub-Type != 'None'">
          <xsl:text> (</xsl:text><xsl:value-of select="vmxml:Misc/@Sub-Type"/><xsl:text>)</xsl:text>
        </xsl:if>
      </p>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Alignment</xsl:with-param>
        <xsl:with-param name="value" select="vmxml:Alignment/@Shown | vmxml:Alignment[not(@Shown)]"/>
      </xsl:call-template>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Hit Dice</xsl:with-param>
        <xsl:with-param name="value" select="concat(vmxml:Hit-Points/@String, ' (', vmxml:Hit-Points/@Total, ' hp)')"/>
      </xsl:call-template>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Initiative</xsl:with-param>
        <xsl:with-param name="value"><xsl:call-template name="signed-text"><xsl:with-param name="text" select="vmxml:Initiative/vmxml:String"/></xsl:call-template></xsl:with-param>
      </xsl:call-template>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Speed</xsl:with-param>
        <xsl:with-param name="value" select="vmxml:Speed"/>
      </xsl:call-template>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Armor Class</xsl:with-param>
        <xsl:with-param name="value" select="concat(vmxml:Armor-Class/@Total, ' ', vmxml:Armor-Class/@String, ', touch ',
            vmxml:Armor-Class/vmxml:Touch, ', flat-footed ', vmxml:Armor-Class/vmxml:Flat-Footed)"/>
      </xsl:call-template>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Base Attack/Grapple</xsl:with-param>
        <xsl:with-param name="value">
          <xsl:call-template name="signed"><xsl:with-param name="n" select="vmxml:Attack-Bonus/@Base"/></xsl:call-template>
          <xsl:text>/</xsl:text>
          <xsl:call-template name="signed-text"><xsl:with-param name="text" select="vmxml:Attack-Bonus/vmxml:Grapple"/></xsl:call-template>
        </xsl:with-param>
      </xsl:call-template>
      <xsl:call-template name="attacks"><xsl:with-param name="label">Attack</xsl:with-param><xsl:with-param name="full" select="false()"/></xsl:call-template>
      <xsl:call-template name="attacks"><xsl:with-param name="label">Full Attack</xsl:with-param><xsl:with-param name="full" select="true()"/></xsl:call-template>
      <!-- Damage reduction and spell resistance close the special qualities as
           figures; a feature that only names the damage reduction, in any case
           ("Damage reduction 5/bludgeoning"), is left to them. -->
      <xsl:variable name="dr" select="string(vmxml:Damage-Reduction[@String != 'None']/@String)"/>
      <xsl:variable name="sr" select="number(vmxml:Spell-Resistance/@Value)"/>
      <xsl:variable name="qualities" select="vmxml:Feature[not(@In-Force = 'No')][not(vmxml:Display = preceding-sibling::vmxml:Feature[not(@In-Force = 'No')]/vmxml:Display)]
          [not($dr != '' and (starts-with(translate(@Name, $upper, $lower), 'damage reduction')
                              or starts-with(translate(vmxml:Display, $upper, $lower), 'damage reduction')))]"/>
      <xsl:if test="$qualities or $dr != '' or $sr &gt; 0">
        <xsl:call-template name="line">
          <xsl:with-param name="label">Special Qualities</xsl:with-param>
          <xsl:with-param name="value">
            <!-- One entry per display: it tells the count, the step reached and the uses a day. -->
            <xsl:for-each select="$qualities">
              <xsl:choose>
                <xsl:when test="vmxml:Display"><xsl:value-of select="vmxml:Display"/></xsl:when>
                <xsl:otherwise><xsl:value-of select="@Name"/></xsl:otherwise>
              </xsl:choose>
              <xsl:if test="position() != last()">, </xsl:if>
            </xsl:for-each>
            <xsl:if test="$dr != ''">
              <xsl:if test="$qualities">, </xsl:if>
              <xsl:text>DR </xsl:text><xsl:value-of select="$dr"/>
            </xsl:if>
            <xsl:if test="$sr &gt; 0">
              <xsl:if test="$qualities or $dr != ''">, </xsl:if>
              <xsl:text>SR </xsl:text><xsl:value-of select="$sr"/>
            </xsl:if>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:if>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Saves</xsl:with-param>
        <xsl:with-param name="value">
          <xsl:for-each select="vmxml:Saves/vmxml:Save">
            <xsl:value-of select="@Abbrev"/><xsl:text> </xsl:text>
            <xsl:call-template name="signed"><xsl:with-param name="n" select="@Total"/></xsl:call-template>
            <xsl:if test="position() != last()">, </xsl:if>
          </xsl:for-each>
        </xsl:with-param>
      </xsl:call-template>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Abilities</xsl:with-param>
        <xsl:with-param name="value">
          <xsl:for-each select="vmxml:Stats/vmxml:Stat">
            <xsl:value-of select="@Name"/><xsl:text> </xsl:text>
            <xsl:choose>
              <xsl:when test="@Modified &lt; 0">-</xsl:when>
              <xsl:otherwise><xsl:value-of select="@Modified"/></xsl:otherwise>
            </xsl:choose>
            <xsl:if test="position() != last()">, </xsl:if>
          </xsl:for-each>
        </xsl:with-param>
      </xsl:call-template>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Skills</xsl:with-param>
        <xsl:with-param name="value">
          <xsl:for-each select="vmxml:Skills/vmxml:Skill[number(@Rank) &gt; 0]">
            <xsl:value-of select="@Name"/><xsl:text> </xsl:text>
            <xsl:call-template name="signed"><xsl:with-param name="n" select="@Total"/></xsl:call-template>
            <xsl:if test="position() != last()">, </xsl:if>
          </xsl:for-each>
        </xsl:with-param>
      </xsl:call-template>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Feats</xsl:with-param>
        <xsl:with-param name="value">
          <!-- A feat two classes give (Martial Weapon Proficiency) is named once. -->
          <xsl:for-each select="vmxml:Feats/vmxml:Feat[not(@In-Force = 'No')][not(@Total-Name = preceding-sibling::vmxml:Feat[not(@In-Force = 'No')]/@Total-Name)]">
            <xsl:value-of select="@Total-Name"/><xsl:if test="position() != last()">, </xsl:if>
          </xsl:for-each>
        </xsl:with-param>
      </xsl:call-template>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Languages</xsl:with-param>
        <xsl:with-param name="value">
          <xsl:for-each select="vmxml:Languages/vmxml:Language[not(@In-Force = 'No')] | vmxml:Languages/vmxml:Free-Language">
            <xsl:value-of select="@Name"/><xsl:if test="position() != last()">, </xsl:if>
          </xsl:for-each>
        </xsl:with-param>
      </xsl:call-template>
      <xsl:if test="vmxml:Spells/vmxml:Daily-Spells/vmxml:Daily-Spell">
        <h2>Spells</h2>
        <xsl:for-each select="vmxml:Spells/vmxml:Daily-Spells/vmxml:Daily-Spell">
          <xsl:call-template name="line">
            <xsl:with-param name="label" select="concat(@Class, ' spells per day')"/>
            <xsl:with-param name="value" select="concat(@Spell-Count, ' (caster level ', @Caster-Level + 1, '; ', @Save-DC, ')')"/>
          </xsl:call-template>
          <xsl:for-each select="vmxml:Per-Day[*]">
            <!-- The domain spells this class casts at this level follow its own. -->
            <xsl:variable name="domain" select="../../../vmxml:Domain-Spell[@Level = current()/@Level and @Class = current()/../@Class]"/>
            <!-- Names that hold a comma ("Restoration, Lesser") are kept whole by semicolons. -->
            <xsl:variable name="separator">
              <xsl:choose>
                <xsl:when test="(* | $domain)[contains(@Name, ',')]">; </xsl:when>
                <xsl:otherwise>, </xsl:otherwise>
              </xsl:choose>
            </xsl:variable>
            <p class="line">
              <span class="label"><xsl:value-of select="@Level-String"/>: </span>
              <xsl:for-each select="* | $domain">
                <xsl:value-of select="@Name"/>
                <xsl:if test="@Domain-Name"> (<xsl:value-of select="@Domain-Name"/> domain)</xsl:if>
                <xsl:if test="position() != last()"><xsl:value-of select="$separator"/></xsl:if>
              </xsl:for-each>
            </p>
          </xsl:for-each>
        </xsl:for-each>
      </xsl:if>
      <h2>Possessions</h2>
      <p class="line">
        <!-- Names that hold a comma ("Metamagic Rod, Enlarge") are kept whole by semicolons. -->
        <xsl:variable name="separator">
          <xsl:choose>
            <xsl:when test="vmxml:Items/vmxml:Item/vmxml:Display[contains(@Name, ',')]">; </xsl:when>
            <xsl:otherwise>, </xsl:otherwise>
          </xsl:choose>
        </xsl:variable>
        <xsl:for-each select="vmxml:Items/vmxml:Item">
          <xsl:value-of select="vmxml:Display/@Name"/><xsl:if test="position() != last()"><xsl:value-of select="$separator"/></xsl:if>
        </xsl:for-each>
        <xsl:if test="not(vmxml:Items/vmxml:Item)">None</xsl:if>
      </p>
      <xsl:call-template name="line">
        <xsl:with-param name="label">Money</xsl:with-param>
        <xsl:with-param name="value" select="vmxml:Money/@String"/>
      </xsl:call-template>
      <xsl:if test="vmxml:Deity != 'None'">
        <xsl:call-template name="line">
          <xsl:with-param name="label">Deity</xsl:with-param>
          <xsl:with-param name="value" select="vmxml:Deity"/>
        </xsl:call-template>
      </xsl:if>
    </div>
  </xsl:template>

  <!-- One weapon per entry, each a way to attack: the single attack, or the full
       attack sequence. A monk's unarmed strike is listed with the weapons. In a
       full attack the weapons wielded together (a main hand's and an off hand's)
       are one entry joined by "and". Beside the weapon wielded strike those
       natural attacks the document marks Beside-Weapons (a bite; a claw only from
       a free hand), named for as many as strike. The last way is the natural full
       attack made without weapons: every natural attack together, joined by
       "and", at its figures unarmed. Where a way joins attacks with "and" the
       ways are parted by "; or". A character of single actions makes one attack
       a round: each weapon is a way of its own. The single attack is made with
       the main weapon alone, or with one primary natural weapon at its figures
       unarmed (the document's Attack-Action). -->
  <xsl:template name="attacks">
    <xsl:param name="label"/>
    <xsl:param name="full"/>
    <xsl:variable name="weapons" select="vmxml:Items/vmxml:Item[vmxml:Display/vmxml:Damage-Text and vmxml:Display/vmxml:Range-Text != 'ammo'] | vmxml:Unarmed-Strike"/>
    <xsl:variable name="natural" select="$weapons[@Natural = 'Yes']"/>
    <xsl:variable name="beside" select="$natural[vmxml:Display/@Beside-Weapons]"/>
    <xsl:variable name="made" select="$weapons[not(@Natural = 'Yes')]"/>
    <xsl:variable name="together" select="$made[vmxml:Other/@Worn = 'Dual-Wielded, Main Hand' or vmxml:Other/@Worn = 'Dual-Wielded, Off Hand'
        or vmxml:Other/@Worn = 'Wielded, Main Hand' or vmxml:Other/@Worn = 'Wielded, Off Hand']"/>
    <xsl:variable name="paired" select="not(vmxml:Attack-Bonus/@Single-Actions = 'Yes') and count($together) &gt; 1 and $together[vmxml:Other/@Worn = 'Dual-Wielded, Off Hand' or vmxml:Other/@Worn = 'Wielded, Off Hand']"/>
    <xsl:variable name="wielded" select="$together | $made[vmxml:Other/@Worn = 'Wielded, Two Hands']"/>
    <xsl:variable name="or">
      <xsl:choose>
        <xsl:when test="$full and ($paired or ($wielded and $beside) or count($natural) &gt; 1)">; or </xsl:when>
        <xsl:otherwise> or </xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:if test="$weapons">
      <xsl:call-template name="line">
        <xsl:with-param name="label" select="$label"/>
        <xsl:with-param name="value">
          <xsl:choose>
            <xsl:when test="$full">
              <xsl:if test="$paired">
                <xsl:for-each select="$together">
                  <xsl:call-template name="attack-entry"><xsl:with-param name="full" select="true()"/></xsl:call-template>
                  <xsl:if test="position() != last()"><xsl:text> and </xsl:text></xsl:if>
                </xsl:for-each>
                <xsl:if test="$beside">
                  <xsl:text> and </xsl:text>
                  <xsl:call-template name="natural-attacks"><xsl:with-param name="natural" select="$beside"/><xsl:with-param name="beside" select="true()"/></xsl:call-template>
                </xsl:if>
              </xsl:if>
              <xsl:for-each select="$made[not($paired) or count(. | $together) != count($together)]">
                <xsl:if test="$paired or position() != 1"><xsl:value-of select="$or"/></xsl:if>
                <xsl:call-template name="attack-entry"><xsl:with-param name="full" select="true()"/></xsl:call-template>
                <xsl:if test="not($paired) and $beside and generate-id(.) = generate-id($wielded[1])">
                  <xsl:text> and </xsl:text>
                  <xsl:call-template name="natural-attacks"><xsl:with-param name="natural" select="$beside"/><xsl:with-param name="beside" select="true()"/></xsl:call-template>
                </xsl:if>
              </xsl:for-each>
              <xsl:if test="$natural">
                <xsl:if test="$made"><xsl:value-of select="$or"/></xsl:if>
                <xsl:call-template name="natural-attacks"><xsl:with-param name="natural" select="$natural"/><xsl:with-param name="unarmed" select="true()"/></xsl:call-template>
              </xsl:if>
            </xsl:when>
            <xsl:otherwise>
              <xsl:for-each select="$made[not($paired and (vmxml:Other/@Worn = 'Dual-Wielded, Off Hand' or vmxml:Other/@Worn = 'Wielded, Off Hand'))] | $natural[vmxml:Display/@Attack-Action]">
                <xsl:sort select="number(@Natural = 'Yes')" data-type="number"/>
                <xsl:call-template name="attack-entry">
                  <xsl:with-param name="full" select="false()"/>
                  <xsl:with-param name="unarmed" select="@Natural = 'Yes'"/>
                </xsl:call-template>
                <xsl:if test="position() != last()"><xsl:text> or </xsl:text></xsl:if>
              </xsl:for-each>
            </xsl:otherwise>
          </xsl:choose>
        </xsl:with-param>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>

  <!-- The natural attacks, made together in one full attack: beside the weapon
       wielded, as many of each as strike there; or all of them without weapons. -->
  <xsl:template name="natural-attacks">
    <xsl:param name="natural"/>
    <xsl:param name="beside" select="false()"/>
    <xsl:param name="unarmed" select="false()"/>
    <xsl:for-each select="$natural">
      <xsl:call-template name="attack-entry">
        <xsl:with-param name="full" select="true()"/>
        <xsl:with-param name="beside" select="$beside"/>
        <xsl:with-param name="unarmed" select="$unarmed"/>
      </xsl:call-template>
      <xsl:if test="position() != last()"><xsl:text> and </xsl:text></xsl:if>
    </xsl:for-each>
  </xsl:template>

  <!-- A natural weapon unarmed strikes at its figures without weapons: all of it
       in a full attack, one of it (the Attack-Action) in the single attack. -->
  <xsl:template name="attack-entry">
    <xsl:param name="full"/>
    <xsl:param name="beside" select="false()"/>
    <xsl:param name="unarmed" select="false()"/>
    <xsl:choose>
      <xsl:when test="$beside"><xsl:value-of select="vmxml:Display/@Beside-Weapons"/></xsl:when>
      <xsl:when test="$unarmed and not($full)"><xsl:value-of select="vmxml:Display/@Attack-Action"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="vmxml:Display/@Name"/></xsl:otherwise>
    </xsl:choose>
    <xsl:text> </xsl:text>
    <xsl:choose>
      <xsl:when test="$unarmed"><xsl:value-of select="vmxml:Display/vmxml:Unarmed-Attack-Text"/></xsl:when>
      <xsl:when test="$full"><xsl:value-of select="vmxml:Display/vmxml:Full-Attack-Text"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="vmxml:Display/vmxml:Attack-Text"/></xsl:otherwise>
    </xsl:choose>
    <xsl:text> </xsl:text><xsl:value-of select="vmxml:Display/vmxml:Range-Text"/>
    <xsl:text> (</xsl:text>
    <xsl:choose>
      <xsl:when test="$unarmed"><xsl:value-of select="vmxml:Display/vmxml:Unarmed-Damage-Text"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="vmxml:Display/vmxml:Damage-Text"/></xsl:otherwise>
    </xsl:choose>
    <xsl:text>, </xsl:text><xsl:value-of select="vmxml:Display/vmxml:Critical-Text"/><xsl:text>)</xsl:text>
  </xsl:template>

  <xsl:template name="line">
    <xsl:param name="label"/>
    <xsl:param name="value"/>
    <p class="line">
      <span class="label"><xsl:value-of select="$label"/>: </span>
      <xsl:choose>
        <xsl:when test="string($value) = ''">None</xsl:when>
        <xsl:otherwise><xsl:value-of select="$value"/></xsl:otherwise>
      </xsl:choose>
    </p>
  </xsl:template>

  <xsl:template name="signed">
    <xsl:param name="n"/>
    <xsl:if test="number($n) &gt;= 0">+</xsl:if><xsl:value-of select="$n"/>
  </xsl:template>

  <!-- A figure the document writes as text, "+3", "0" or "-2", with its sign always. -->
  <xsl:template name="signed-text">
    <xsl:param name="text"/>
    <xsl:if test="not(starts-with($text, '+') or starts-with($text, '-'))">+</xsl:if><xsl:value-of select="$text"/>
  </xsl:template>
</xsl:stylesheet>
