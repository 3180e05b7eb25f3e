<?xml version="1.0" encoding="UTF-8"?>
<!-- The character sheet: identity, abilities, combat, weapons and armor, skills,
     feats and abilities, languages, gear, money, spells and notes, in boxes a
     player can print and keep beside the table. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:vmxml="urn:vellumar:vmxml:1"
    exclude-result-prefixes="vmxml">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
      doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

  <xsl:template match="/">
    <html>
      <head>
        <title><xsl:value-of select="//vmxml:Character/@Name"/> - Character Sheet</title>
        <style type="text/css">
          body { font-family: Verdana, Arial, sans-serif; font-size: 10pt; color: #111; background: #fff; margin: 1.5em; }
          h1 { font-size: 18pt; margin: 0 0 0.2em 0; letter-spacing: 0.05em; }
          p.identity { margin: 0 0 1em 0; color: #333; }
          h2 { font-size: 10pt; color: #fff; background: #000; padding: 2px 6px; margin: 1.2em 0 0.3em 0; letter-spacing: 0.1em; }
          table { border-collapse: collapse; margin-bottom: 0.5em; }
          th { background: #c8c8c8; font-size: 8pt; text-align: left; padding: 2px 6px; border: 1px solid #888; }
          td { padding: 2px 6px; border: 1px solid #888; vertical-align: top; }
          td.number { text-align: center; min-width: 2.5em; }
          table.wide { width: 100%; }
          div.columns { width: 100%; }
          div.half { float: left; width: 48%; margin-right: 2%; }
          div.clear { clear: both; }
          ul { margin: 0.2em 0 0.5em 1.2em; padding: 0; }
          p.note { margin: 0.2em 0 0.6em 0; white-space: pre-wrap; }
          @media print { h2 { -webkit-print-color-adjust: exact; } }
        </style>
      </head>
      <body>
        <xsl:apply-templates select="//vmxml:Character"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="vmxml:Character">
    <h1><xsl:value-of select="@Name"/></h1>
    <p class="identity">
      <xsl:value-of select="vmxml:Character-Race"/>
      <xsl:for-each select="vmxml:Levels/vmxml:Class">
        <xsl:text> </xsl:text><xsl:value-of select="vmxml:Name"/><xsl:text> </xsl:text><xsl:value-of select="vmxml:Levels"/>
        <xsl:if test="position() != last()">,</xsl:if>
      </xsl:for-each>
    </p>

    <table class="wide">
      <tr><th>Alignment</th><th>Deity</th><th>Gender</th><th>Age</th><th>Height</th><th>Weight</th><th>Size</th><th>Speed</th><th>Challenge Rating</th></tr>
      <tr>
        <td><xsl:value-of select="vmxml:Alignment/@Shown | vmxml:Alignment[not(@Shown)]"/></td>
        <td><xsl:value-of select="vmxml:Deity"/></td>
        <td><xsl:value-of select="vmxml:Misc/@Gender"/></td>
        <td><xsl:value-of select="vmxml:Misc/@Age"/></td>
        <td><xsl:value-of select="vmxml:Misc/@Height"/></td>
        <td><xsl:value-of select="vmxml:Misc/@Weight"/> lb.</td>
        <td><xsl:value-of select="vmxml:Misc/@Size"/></td>
        <td><xsl:value-of select="vmxml:Speed"/></td>
        <td><xsl:value-of select="vmxml:Challenge-Rating/@Total"/></td>
      </tr>
    </table>

    <div class="columns">
      <div class="half">
        <h2>ABILITIES</h2>
        <table>
          <tr><th>Ability</th><th>Score</th><th>Modifier</th><th>Base</th></tr>
          <xsl:for-each select="vmxml:Stats/vmxml:Stat">
            <tr>
              <td><xsl:value-of select="@Name"/></td>
              <xsl:choose>
                <xsl:when test="@Modified &lt; 0"><td class="number">-</td><td class="number">-</td></xsl:when>
                <xsl:otherwise>
                  <td class="number"><xsl:value-of select="@Modified"/></td>
                  <td class="number"><xsl:call-template name="signed"><xsl:with-param name="n" select="@Total-Modifier"/></xsl:call-template></td>
                </xsl:otherwise>
              </xsl:choose>
              <td class="number"><xsl:value-of select="@Base"/></td>
            </tr>
          </xsl:for-each>
        </table>
        <h2>SAVING THROWS</h2>
        <table>
          <tr><th>Save</th><th>Total</th><th>Base</th><th>Ability</th><th>Misc</th></tr>
          <xsl:for-each select="vmxml:Saves/vmxml:Save">
            <tr>
              <td><xsl:value-of select="@Name"/> (<xsl:value-of select="@Stat-Abbrev"/>)</td>
              <td class="number"><xsl:call-template name="signed"><xsl:with-param name="n" select="@Total"/></xsl:call-template></td>
              <td class="number"><xsl:value-of select="@Base"/></td>
              <td class="number"><xsl:value-of select="@Stat"/></td>
              <td class="number"><xsl:value-of select="@Total - @Base - @Stat"/></td>
            </tr>
          </xsl:for-each>
        </table>
      </div>
      <div class="half">
        <h2>COMBAT</h2>
        <table>
          <tr><td>Hit Points</td><td class="number"><xsl:value-of select="vmxml:Hit-Points/@Total"/></td><td><xsl:value-of select="vmxml:Hit-Points/@String"/></td></tr>
          <tr><td>Armor Class</td><td class="number"><xsl:value-of select="vmxml:Armor-Class/@Total"/></td><td><xsl:value-of select="vmxml:Armor-Class/@String"/></td></tr>
          <tr><td>Touch / Flat-Footed</td><td class="number"><xsl:value-of select="vmxml:Armor-Class/vmxml:Touch"/></td><td><xsl:value-of select="vmxml:Armor-Class/vmxml:Flat-Footed"/></td></tr>
          <tr><td>Initiative</td><td class="number"><xsl:call-template name="signed-text"><xsl:with-param name="text" select="vmxml:Initiative/vmxml:String"/></xsl:call-template></td><td></td></tr>
          <tr><td>Base Attack</td><td class="number"><xsl:call-template name="signed"><xsl:with-param name="n" select="vmxml:Attack-Bonus/@Base"/></xsl:call-template></td><td></td></tr>
          <tr><td>Melee</td><td class="number"><xsl:call-template name="signed"><xsl:with-param name="n" select="vmxml:Attack-Bonus/@Melee"/></xsl:call-template></td><td></td></tr>
          <tr><td>Ranged</td><td class="number"><xsl:call-template name="signed"><xsl:with-param name="n" select="vmxml:Attack-Bonus/@Ranged"/></xsl:call-template></td><td></td></tr>
          <tr><td>Grapple</td><td class="number"><xsl:call-template name="signed-text"><xsl:with-param name="text" select="vmxml:Attack-Bonus/vmxml:Grapple"/></xsl:call-template></td><td></td></tr>
          <tr><td>Armor Check Penalty</td><td class="number"><xsl:value-of select="vmxml:Armor-Class/vmxml:Check-Penalty"/></td><td></td></tr>
          <tr><td>Arcane Spell Failure</td><td class="number"><xsl:value-of select="vmxml:Armor-Class/vmxml:Arcane-Failure"/></td><td></td></tr>
          <tr><td>Spell Resistance</td><td class="number"><xsl:value-of select="vmxml:Spell-Resistance/@Value"/></td><td></td></tr>
          <tr><td>Damage Reduction</td><td colspan="2"><xsl:value-of select="vmxml:Damage-Reduction/@String"/></td></tr>
        </table>
      </div>
      <div class="clear"></div>
    </div>

    <h2>WEAPONS</h2>
    <table class="wide">
      <tr><th>Weapon</th><th>Attack</th><th>Full Attack</th><th>Damage</th><th>Critical</th><th>Type</th><th>Weight</th></tr>
      <!-- A monk's unarmed strike stands with the weapons. -->
      <xsl:for-each select="vmxml:Items/vmxml:Item[vmxml:Display/vmxml:Damage-Text] | vmxml:Unarmed-Strike">
        <tr>
          <td><xsl:value-of select="vmxml:Display/@Name"/></td>
          <td class="number"><xsl:value-of select="vmxml:Display/vmxml:Attack-Text"/></td>
          <td class="number"><xsl:value-of select="vmxml:Display/vmxml:Full-Attack-Text"/></td>
          <td class="number"><xsl:value-of select="vmxml:Display/vmxml:Damage-Text"/></td>
          <td class="number"><xsl:value-of select="vmxml:Display/vmxml:Critical-Text"/></td>
          <td><xsl:value-of select="vmxml:Display/vmxml:Range-Text"/></td>
          <td><xsl:value-of select="vmxml:Display/@Weight"/></td>
        </tr>
      </xsl:for-each>
      <xsl:if test="not(vmxml:Items/vmxml:Item[vmxml:Display/vmxml:Damage-Text] | vmxml:Unarmed-Strike)">
        <tr><td colspan="7">No weapons carried.</td></tr>
      </xsl:if>
    </table>

    <xsl:if test="vmxml:Items/vmxml:Item[vmxml:Display/vmxml:Movement]">
      <h2>ARMOR AND SHIELDS</h2>
      <table class="wide">
        <tr><th>Armor</th><th>Worn</th><th>Speed in it</th><th>Weight</th></tr>
        <xsl:for-each select="vmxml:Items/vmxml:Item[vmxml:Display/vmxml:Movement]">
          <tr>
            <td><xsl:value-of select="vmxml:Display/@Name"/></td>
            <td><xsl:value-of select="vmxml:Other/@Worn"/></td>
            <td><xsl:value-of select="vmxml:Display/vmxml:Movement"/></td>
            <td><xsl:value-of select="vmxml:Display/@Weight"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>

    <h2>SKILLS</h2>
    <table class="wide">
      <tr><th>Skill</th><th>Key Ability</th><th>Total</th><th>Ranks</th><th>Ability</th><th>Misc</th></tr>
      <xsl:for-each select="vmxml:Skills/vmxml:Skill[number(@Rank) &gt; 0 or @Cross-Class = 'No']">
        <tr>
          <td>
            <xsl:value-of select="@Name"/>
            <xsl:if test="@Cross-Class = 'Yes'"> (cross-class)</xsl:if>
          </td>
          <td><xsl:value-of select="@Key-Ability-Abbrev"/></td>
          <td class="number"><xsl:call-template name="signed"><xsl:with-param name="n" select="@Total"/></xsl:call-template></td>
          <td class="number"><xsl:value-of select="@Rank-String"/></td>
          <td class="number"><xsl:value-of select="@Stat"/></td>
          <td class="number"><xsl:value-of select="@Misc + @Armor-Mod"/></td>
        </tr>
      </xsl:for-each>
    </table>

    <div class="columns">
      <div class="half">
        <h2>FEATS</h2>
        <ul>
          <xsl:for-each select="vmxml:Feats/vmxml:Feat[not(@In-Force = 'No')][not(@Total-Name = preceding-sibling::vmxml:Feat[not(@In-Force = 'No')]/@Total-Name)]">
            <li><xsl:value-of select="@Total-Name"/></li>
          </xsl:for-each>
          <xsl:if test="not(vmxml:Feats/vmxml:Feat[not(@In-Force = 'No')])"><li>None</li></xsl:if>
        </ul>
        <h2>LANGUAGES</h2>
        <ul>
          <xsl:for-each select="vmxml:Languages/vmxml:Language[not(@In-Force = 'No')] | vmxml:Languages/vmxml:Free-Language">
            <li><xsl:value-of select="@Name"/></li>
          </xsl:for-each>
          <xsl:if test="not(vmxml:Languages/vmxml:Language[not(@In-Force = 'No')] | vmxml:Languages/vmxml:Free-Language)"><li>None</li></xsl:if>
        </ul>
      </div>
      <div class="half">
        <h2>CHARACTER ABILITIES</h2>
        <ul>
          <!-- One entry per display: it tells the count, the step reached and the uses a day. -->
          <xsl:for-each select="vmxml:Feature[not(@In-Force = 'No')][not(vmxml:Display = preceding-sibling::vmxml:Feature[not(@In-Force = 'No')]/vmxml:Display)]">
            <li>
              <xsl:choose>
                <xsl:when test="vmxml:Display"><xsl:value-of select="vmxml:Display"/></xsl:when>
                <xsl:otherwise><xsl:value-of select="@Name"/></xsl:otherwise>
              </xsl:choose>
            </li>
          </xsl:for-each>
          <xsl:for-each select="vmxml:Domain-Choice">
            <li>Domain: <xsl:value-of select="."/></li>
          </xsl:for-each>
          <xsl:if test="not(vmxml:Feature[not(@In-Force = 'No')] or vmxml:Domain-Choice)"><li>None</li></xsl:if>
        </ul>
      </div>
      <div class="clear"></div>
    </div>

    <h2>GEAR AND EQUIPMENT</h2>
    <table class="wide">
      <tr><th>Item</th><th>Quantity</th><th>Worn</th><th>Weight</th><th>Cost</th></tr>
      <xsl:for-each select="vmxml:Items/vmxml:Item">
        <tr>
          <td><xsl:value-of select="vmxml:Display/@Name"/></td>
          <td class="number"><xsl:value-of select="vmxml:Other/@Quantity"/></td>
          <td><xsl:value-of select="vmxml:Other/@Worn"/></td>
          <td><xsl:value-of select="vmxml:Display/@Weight"/></td>
          <td><xsl:value-of select="vmxml:Display/@Cost"/></td>
        </tr>
      </xsl:for-each>
      <tr><td colspan="5">Carried: <xsl:value-of select="vmxml:Carrying-Capacity/vmxml:Total-Carried"/>
        Light load <xsl:value-of select="vmxml:Carrying-Capacity/vmxml:Light"/> lb.,
        medium <xsl:value-of select="vmxml:Carrying-Capacity/vmxml:Medium"/> lb.,
        heavy <xsl:value-of select="vmxml:Carrying-Capacity/vmxml:Heavy"/> lb.</td></tr>
    </table>

    <h2>MONEY</h2>
    <p>
      <xsl:value-of select="vmxml:Money/@String"/>
    </p>

    <xsl:if test="vmxml:Custom-Point[not(@Active = 'No')]">
      <h2>POINTS AND VALUES</h2>
      <table>
        <xsl:for-each select="vmxml:Custom-Point[not(@Active = 'No')]">
          <tr><td><xsl:value-of select="@Name"/></td><td class="number"><xsl:value-of select="@Total"/></td></tr>
        </xsl:for-each>
      </table>
    </xsl:if>

    <xsl:if test="vmxml:Spells/vmxml:Daily-Spells/vmxml:Daily-Spell">
      <h2>SPELLS</h2>
      <table class="wide">
        <tr><th>Class</th><th>Caster Level</th><th>Spells per Day</th><th>Save DC</th></tr>
        <xsl:for-each select="vmxml:Spells/vmxml:Daily-Spells/vmxml:Daily-Spell">
          <tr>
            <td><xsl:value-of select="@Class"/></td>
            <td class="number"><xsl:value-of select="@Caster-Level + 1"/></td>
            <td><xsl:value-of select="@Spell-Count"/></td>
            <td><xsl:value-of select="@Save-DC"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>

    <xsl:if test="vmxml:Notes/vmxml:Note">
      <h2>NOTES</h2>
      <xsl:for-each select="vmxml:Notes/vmxml:Note">
        <p class="note"><strong><xsl:value-of select="@Title"/>:</strong><xsl:text> </xsl:text><xsl:value-of select="vmxml:Body"/></p>
      </xsl:for-each>
    </xsl:if>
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
