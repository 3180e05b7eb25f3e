<?xml version="1.0" encoding="UTF-8"?>
<!-- Shows one exported dungeon room as a page a game master can print or keep
     open beside the map: features, trap, encounter, treasure and notes. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:vmxml="urn:vellumar:vmxml:1"
    exclude-result-prefixes="vmxml">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
      doctype-public="-//W3C//DTD HTML 4.01//EN"
      doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

  <xsl:template match="/">
    <xsl:variable name="room" select="vmxml:Export-File/vmxml:Dungeon-Room[1]"/>
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title><xsl:value-of select="$room/@Name"/></title>
        <style type="text/css">
          body { font-family: "DejaVu Serif", Georgia, serif; background: #f6f0e1; color: #2b2118; margin: 2em auto; max-width: 46em; }
          h1 { font-variant: small-caps; border-bottom: 3px double #7a4a22; margin-bottom: 0.2em; }
          h1 .number { color: #7a4a22; font-size: 0.6em; margin-left: 0.6em; }
          h2 { color: #7a4a22; font-size: 1.1em; text-transform: uppercase; letter-spacing: 0.08em; margin-top: 1.6em; border-bottom: 1px solid #c9b48a; }
          table { border-collapse: collapse; width: 100%; }
          th { text-align: left; background: #e6d9b8; padding: 0.2em 0.5em; width: 11em; vertical-align: top; }
          td { padding: 0.2em 0.5em; border-bottom: 1px solid #e2d6b9; }
          ul { margin-top: 0.3em; }
          .none { color: #8a7a63; font-style: italic; }
          .boxed { border: 2px solid #7a4a22; background: #fffaf0; padding: 0.6em 0.9em; margin: 0.6em 0; }
          .note-title { font-weight: bold; }
          .body { white-space: pre-wrap; }
          .hp { color: #5a4a3a; font-size: 0.9em; }
        </style>
      </head>
      <body>
        <h1>
          <xsl:value-of select="$room/@Name"/>
          <xsl:if test="$room/@Name != concat('Room ', $room/@Number)">
            <span class="number">Room <xsl:value-of select="$room/@Number"/></span>
          </xsl:if>
        </h1>
        <xsl:apply-templates select="$room"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="vmxml:Dungeon-Room">
    <h2>Features</h2>
    <xsl:choose>
      <xsl:when test="vmxml:Major-Feature or vmxml:Minor-Feature">
        <ul>
          <xsl:for-each select="vmxml:Major-Feature">
            <li><strong><xsl:value-of select="."/></strong></li>
          </xsl:for-each>
          <xsl:for-each select="vmxml:Minor-Feature">
            <li><xsl:value-of select="."/></li>
          </xsl:for-each>
        </ul>
      </xsl:when>
      <xsl:otherwise><p class="none">Nothing of note.</p></xsl:otherwise>
    </xsl:choose>

    <h2>Trap</h2>
    <xsl:choose>
      <xsl:when test="vmxml:Trap[@Name != 'No Trap']">
        <xsl:apply-templates select="vmxml:Trap"/>
      </xsl:when>
      <xsl:otherwise><p class="none">No trap.</p></xsl:otherwise>
    </xsl:choose>

    <h2>Encounter</h2>
    <xsl:choose>
      <xsl:when test="vmxml:Encounter">
        <xsl:apply-templates select="vmxml:Encounter"/>
      </xsl:when>
      <xsl:otherwise><p class="none">The room is empty.</p></xsl:otherwise>
    </xsl:choose>

    <xsl:if test="vmxml:Treasure">
      <h2>Treasure</h2>
      <xsl:apply-templates select="vmxml:Treasure"/>
    </xsl:if>

    <xsl:if test="vmxml:Notes/vmxml:Note">
      <h2>Notes</h2>
      <xsl:apply-templates select="vmxml:Notes/vmxml:Note"/>
    </xsl:if>
  </xsl:template>

  <xsl:template match="vmxml:Trap">
    <table>
      <tr><th>Name</th><td><strong><xsl:value-of select="@Name"/></strong></td></tr>
      <tr><th>Challenge rating</th><td><xsl:value-of select="@CR"/></td></tr>
      <xsl:call-template name="trap-row"><xsl:with-param name="label">Type</xsl:with-param><xsl:with-param name="value" select="@Type"/></xsl:call-template>
      <xsl:call-template name="trap-row"><xsl:with-param name="label">Trigger</xsl:with-param><xsl:with-param name="value" select="@Trigger"/></xsl:call-template>
      <xsl:call-template name="trap-row"><xsl:with-param name="label">Reset</xsl:with-param><xsl:with-param name="value" select="@Reset"/></xsl:call-template>
      <xsl:call-template name="trap-row"><xsl:with-param name="label">Attack</xsl:with-param><xsl:with-param name="value" select="@Attack"/></xsl:call-template>
      <xsl:call-template name="trap-row"><xsl:with-param name="label">Damage</xsl:with-param><xsl:with-param name="value" select="@Damage"/></xsl:call-template>
      <xsl:call-template name="trap-row"><xsl:with-param name="label">Special</xsl:with-param><xsl:with-param name="value" select="@Special"/></xsl:call-template>
      <tr><th>Search / Disable</th><td>DC <xsl:value-of select="@Search-DC"/> / DC <xsl:value-of select="@Disable-DC"/></td></tr>
      <xsl:call-template name="trap-row"><xsl:with-param name="label">Market price</xsl:with-param><xsl:with-param name="value" select="@Cost"/></xsl:call-template>
      <xsl:call-template name="trap-row"><xsl:with-param name="label">Note</xsl:with-param><xsl:with-param name="value" select="@Note"/></xsl:call-template>
    </table>
  </xsl:template>

  <!-- Trap fields the trap does not use read "None" and are left out. -->
  <xsl:template name="trap-row">
    <xsl:param name="label"/>
    <xsl:param name="value"/>
    <xsl:if test="string($value) != '' and $value != 'None'">
      <tr><th><xsl:value-of select="$label"/></th><td><xsl:value-of select="$value"/></td></tr>
    </xsl:if>
  </xsl:template>

  <xsl:template match="vmxml:Encounter">
    <p>Encounter level <strong><xsl:value-of select="@EL"/></strong></p>
    <xsl:if test="vmxml:Monster">
      <table>
        <xsl:for-each select="vmxml:Monster">
          <tr>
            <th><xsl:value-of select="@Number"/> &#215; <xsl:value-of select="@Name"/></th>
            <td>
              CR <xsl:value-of select="@CR"/>
              <xsl:if test="vmxml:Hit-Points">
                <span class="hp"> &#8212; hit points
                  <xsl:for-each select="vmxml:Hit-Points">
                    <xsl:value-of select="@Total"/><xsl:if test="position() != last()">, </xsl:if>
                  </xsl:for-each>
                </span>
              </xsl:if>
            </td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
    <xsl:for-each select="vmxml:Character-Collection/*[@Name]">
      <p>With <xsl:value-of select="@Name"/></p>
    </xsl:for-each>
    <xsl:if test="vmxml:Treasure/vmxml:Coins/vmxml:Coin[@Number &gt; 0] or vmxml:Treasure/vmxml:Magic-Item[@Display != '']">
      <p><em>They carry:</em></p>
      <xsl:apply-templates select="vmxml:Treasure"/>
    </xsl:if>
  </xsl:template>

  <!-- Every figure the treasure holds: its level and find DC, each purse with
       the worth of its gems, art objects and goods, each item with its worth. -->
  <xsl:template match="vmxml:Treasure">
    <xsl:variable name="coins" select="vmxml:Coins/vmxml:Coin[@Number &gt; 0]"/>
    <xsl:choose>
      <xsl:when test="$coins or vmxml:Magic-Item[@Display != '']">
        <p class="meta">
          <xsl:text>Treasure level </xsl:text><xsl:value-of select="@Level"/>
          <xsl:if test="@FindDC &gt; 0">; find DC <xsl:value-of select="@FindDC"/></xsl:if>
        </p>
        <ul>
          <xsl:for-each select="vmxml:Coins">
            <xsl:if test="vmxml:Coin[@Number &gt; 0]">
              <li>
                <strong><xsl:value-of select="@Name"/>:</strong>
                <xsl:text> </xsl:text>
                <xsl:for-each select="vmxml:Coin[@Number &gt; 0]">
                  <xsl:value-of select="@Number"/>
                  <xsl:text> </xsl:text>
                  <xsl:choose>
                    <xsl:when test="@Number = 1 or @Plural = 'None' or not(@Plural)"><xsl:value-of select="@Name"/></xsl:when>
                    <xsl:otherwise><xsl:value-of select="@Plural"/></xsl:otherwise>
                  </xsl:choose>
                  <xsl:if test="../@Name != 'Coins' and @Worth and @Worth != 'None'"> (worth <xsl:value-of select="@Worth"/>)</xsl:if>
                  <xsl:if test="position() != last()">, </xsl:if>
                </xsl:for-each>
              </li>
            </xsl:if>
          </xsl:for-each>
          <xsl:for-each select="vmxml:Magic-Item[@Display != '']">
            <li>
              <xsl:if test="@Quantity &gt; 1"><xsl:value-of select="@Quantity"/> &#215; </xsl:if>
              <xsl:value-of select="@Display"/>
              <xsl:if test="@Worth and @Worth != 'None'"> &#8212; <xsl:value-of select="@Worth"/></xsl:if>
            </li>
          </xsl:for-each>
        </ul>
      </xsl:when>
      <xsl:otherwise><p class="none">Treasure level <xsl:value-of select="@Level"/>, not rolled yet.</p></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="vmxml:Note">
    <div>
      <xsl:if test="vmxml:Boxed = 'Yes'"><xsl:attribute name="class">boxed</xsl:attribute></xsl:if>
      <p class="note-title"><xsl:value-of select="@Title"/></p>
      <div class="body"><xsl:value-of select="vmxml:Body"/></div>
      <xsl:apply-templates select="vmxml:Notes/vmxml:Note"/>
    </div>
  </xsl:template>
</xsl:stylesheet>
